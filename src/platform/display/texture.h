// Pictures as the display tree knows them. Nothing here touches GL: the renderer uploads a page when it first draws
// it, and again after a loss of the context.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/bytes.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/geometry.h"

namespace quillane::inline display {

/// Rows from the top, four bytes a pixel: red, green, blue and alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

/// One image on the GPU.
struct TexturePage {
    int width = 0;
    int height = 0;
    bool hasMipmaps = false;
    /// Called for every upload, so that no decoded copy has to be kept.
    std::function<Bitmap()> loadPixels;
};

/// A page or a part of one.
struct Texture {
    std::shared_ptr<const TexturePage> page;
    Rect region;      // in the page's pixels
    double scale = 1; // pixels per unit
    std::string name;

    double width() const { return region.width / scale; }
    double height() const { return region.height / scale; }
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The texture itself; throws an ArgumentError for null.
inline const TexturePtr& required(const TexturePtr& texture) {
    if (!texture) throw ArgumentError("Error: An image needs a texture");
    return texture;
}

enum class Smoothing { NONE, BILINEAR, TRILINEAR };

} // namespace quillane::inline display
