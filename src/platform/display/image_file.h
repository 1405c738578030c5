// PNG and JPEG files as bitmaps and textures. Each function throws a FormatError for bytes that are neither.
#pragma once

#include <string>

#include "platform/display/texture.h"

namespace quillane::inline display {

Bitmap decodeImageFile(ByteView file);

/// Reads only the size now, and the pixels whenever the renderer wants them. The bytes must outlive the texture, as
/// those built into the program do.
TexturePtr textureFromImageFile(ByteView file, std::string name = {}, bool hasMipmaps = false);
/// The same for bytes that the texture is to keep.
TexturePtr textureFromImageFile(Bytes&& file, std::string name = {}, bool hasMipmaps = false);

} // namespace quillane::inline display
