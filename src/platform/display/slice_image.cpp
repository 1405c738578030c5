/*
 * Draws a picture as three by three cells, each a piece of the texture stretched over a piece of
 * the box. The edges are worked out for each axis on its own, in the texture and in the box, and
 * paint pairs the two. A three-slice picture is the same grid with two rows or columns of no size,
 * which are skipped.
 */
#include "platform/display/slice_image.h"

#include <array>

namespace quillane::inline display {

namespace {

/// The edges of the three slices along one axis.
struct Cuts {
    std::array<double, 4> inTexture;
    std::array<double, 4> inBox;
};

Cuts cut(double textureLength, double gridStart, double gridEnd, double boxLength, double textureScale) {
    gridStart = std::clamp(gridStart, 0.0, textureLength);
    gridEnd = std::clamp(gridEnd, gridStart, textureLength);
    const double endCap = textureLength - gridEnd;
    const double caps = gridStart + endCap;
    // For a texture of 30, a grid from 10 to 20 and a scale of 1, a box of 100 is cut at 10 and
    // 90. In a box of 10 the scale drops to 0.5, so both cuts fall on 5 and the middle vanishes.
    const double scale = caps * textureScale > boxLength ? boxLength / caps : textureScale;
    return {{0, gridStart, gridEnd, textureLength}, {0, gridStart * scale, boxLength - endCap * scale, boxLength}};
}

Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

SlicedTexture SlicedTexture::horizontal(TexturePtr texture, double start, double middle) {
    const Rect grid{start, 0, middle, required(texture)->height()};
    return {std::move(texture), grid};
}

SlicedTexture SlicedTexture::vertical(TexturePtr texture, double start, double middle) {
    const Rect grid{0, start, required(texture)->width(), middle};
    return {std::move(texture), grid};
}

void SliceImage::paint(const Painter& painter) const {
    const auto& [texture, grid] = slices_;
    const Cuts across = cut(texture->width(), grid.x, grid.right(), size().width, textureScale());
    const Cuts down = cut(texture->height(), grid.y, grid.bottom(), size().height, textureScale());
    bool isBegun = false;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect box = cell(across.inBox, down.inBox, column, row);
            if (box.isEmpty()) continue;
            // Once a call has returned true, the cells after it are marked as continuing the same
            // picture.
            isBegun |= painter.paint({.box = box,
                                      .color = color(),
                                      .texture = texture,
                                      .source = cell(across.inTexture, down.inTexture, column, row),
                                      .continuesPicture = isBegun});
        }
    }
}

} // namespace quillane::inline display
