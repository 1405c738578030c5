// PNG and JPEG files as bitmaps and textures. Each function throws a FormatError for bytes that are neither.
#pragma once

#include <functional>
#include <string>

#include "platform/display/texture.h"

namespace quillane::inline display {

/// It shares nothing with the run, so a host may call it on a thread of its own.
Bitmap decodeImageFile(ByteView file);

/// For a host that has got ahead with a file: the first texture of the same contents to be uploaded in this run gets
/// its pixels from `take`. The bytes must outlive the run.
void offerDecodedImage(ByteView file, std::function<Bitmap()> take);

/// Reads only the size now, and the pixels whenever the renderer wants them. The bytes must outlive the texture, as
/// those built into the program do.
TexturePtr textureFromImageFile(ByteView file, std::string name = {}, bool hasMipmaps = false);
/// The same for bytes that the texture is to keep.
TexturePtr textureFromImageFile(Bytes&& file, std::string name = {}, bool hasMipmaps = false);

} // namespace quillane::inline display
