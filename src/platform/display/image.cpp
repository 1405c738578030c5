#include "platform/display/image.h"

namespace quillane::inline display {

Image::Image(TexturePtr texture)
    : Quad(required(texture)->width(), required(texture)->height()), texture_(std::move(texture)) {}

void Image::paint(const Painter& painter) const {
    painter.paint({.box = box(),
                   .color = color(),
                   .texture = texture_,
                   .source = {0, 0, texture_->width(), texture_->height()},
                   .smoothing = smoothing_});
}

} // namespace quillane::inline display
