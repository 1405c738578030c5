/*
 * Covers the box row by row with one paint call per tile, trimming those that cross its right or
 * bottom edge.
 */
#include "platform/display/tiled_image.h"

namespace quillane::inline display {

void TiledImage::paint(const Painter& painter) const {
    constexpr double MOST_TILES = 256; // along one axis; beyond it, the tiles grow
    // A box 5120 wide with tiles of 10 would need 512 of them, so the tile becomes 20 wide.
    const Size tile{std::max(texture_->width() * textureScale(), size().width / MOST_TILES),
                    std::max(texture_->height() * textureScale(), size().height / MOST_TILES)};
    bool isBegun = false;
    for (double y = 0; y < size().height; y += tile.height) {
        for (double x = 0; x < size().width; x += tile.width) {
            const Rect box{x, y, std::min(tile.width, size().width - x), std::min(tile.height, size().height - y)};
            // Shrinks along with the box, so that a trimmed tile is cut and not squeezed: with 5
            // of 20 units left, a quarter of the texture shows.
            const Rect source{0, 0, texture_->width() * box.width / tile.width,
                              texture_->height() * box.height / tile.height};
            isBegun |= painter.paint(
                {.box = box, .color = color(), .texture = texture_, .source = source, .continuesPicture = isBegun});
        }
    }
}

} // namespace quillane::inline display
