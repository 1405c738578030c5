#include "platform/display/image.h"

namespace quillane::inline display {

Image::Image(TexturePtr texture)
    : Quad(texture ? texture->width() : 1, texture ? texture->height() : 1), texture_(std::move(texture)) {}

void Image::paint(const Painter& painter) const {
    if (!texture_) return; // a plain rectangle would stand in for it
    painter.paint({.box = box(),
                   .color = color(),
                   .texture = texture_,
                   .source = {0, 0, texture_->width(), texture_->height()},
                   .smoothing = smoothing_});
}

} // namespace quillane::inline display
