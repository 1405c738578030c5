// The base of pictures that fill a box of any size without being scaled: `setWidth` and `setHeight` resize the box.
#pragma once

#include "platform/display/display_object.h"
#include "platform/display/draw_list.h"

namespace quillane::inline display {

class ResizableImage : public DisplayObject {
public:
    /// A negative size, or one that is no number, counts as 0.
    void setWidth(double width) override { change(size_.width, std::max(0.0, width)); }
    void setHeight(double height) override { change(size_.height, std::max(0.0, height)); }

    /// How large the parts that are not stretched are drawn. Changing it leaves the box as it is.
    double textureScale() const { return textureScale_; }
    void setTextureScale(double scale) { change(textureScale_, scale); }

    /// The tint.
    Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }

protected:
    /// Starts as large as the scaled texture. Throws an ArgumentError without one.
    ResizableImage(const TexturePtr& texture, double textureScale)
        : size_{required(texture)->width() * textureScale, required(texture)->height() * textureScale},
          textureScale_(textureScale) {}

    Size size() const { return size_; }

    void extendBounds(Extent& extent, const Matrix& transform) const override {
        extent.include({0, 0, size_.width, size_.height}, transform);
    }

private:
    Size size_;
    double textureScale_;
    Color color_ = WHITE;
};

} // namespace quillane::inline display
