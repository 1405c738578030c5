// A rectangle of one colour, with its top left corner at its origin.
#pragma once

#include "platform/display/display_object.h"
#include "platform/display/draw_list.h"

namespace quillane::inline display {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : box_{0, 0, width, height}, color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

protected:
    const Rect& box() const { return box_; }

    void extendBounds(Extent& extent, const Matrix& transform) const override { extent.include(box_, transform); }
    void paint(const Painter& painter) const override { painter.paint({.box = box_, .color = color_}); }

private:
    Rect box_;
    Color color_;
};

} // namespace quillane::inline display
