// Textures made up for a test, and the reading of what has been rendered.
#pragma once

#include <functional>
#include <string>

#include "platform/display/color.h"
#include "platform/display/texture.h"

namespace quillane {

/// Opaque, and white unless `paint` says otherwise.
inline TexturePtr makeTexture(int width, int height, std::string name = {},
                              std::function<Color(int x, int y)> paint = {}, bool hasMipmaps = false) {
    const auto loadPixels = [=] {
        Bitmap bitmap{width, height};
        for (int i = 0; i < width * height; ++i) {
            const Color color = paint ? paint(i % width, i / width) : WHITE;
            for (const Color channel : {color >> 16, color >> 8, color, WHITE}) bitmap.pixels.push_back(channel & 0xFF);
        }
        return bitmap;
    };
    const auto page = std::make_shared<TexturePage>(TexturePage{width, height, hasMipmaps, loadPixels});
    return std::make_shared<Texture>(Texture{page, {0, 0, 1.0 * width, 1.0 * height}, 1, std::move(name)});
}

inline Color colorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.pixels.at(4 * (y * bitmap.width + x));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // namespace quillane
