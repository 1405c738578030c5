/*
 * Paints a skin into a box by moving the painter to that box and letting a short-lived image, or
 * one plain quad, fill it from the origin. The order of precedence for the size is the given
 * length first, then the picture's.
 */
#include "platform/kit/skin.h"

#include "platform/display/tiled_image.h"

namespace quillane::kit {

namespace {

/// An image that never enters the tree: it lives just long enough to paint a skin.
template <class Picture>
struct Stamp : Picture {
    using Picture::Picture;

    void fill(const Painter& painter, Size area, Color tint) {
        this->setSize(area.width, area.height);
        this->setColor(tint);
        this->paint(painter);
    }
};

} // namespace

Size Skin::naturalSize() const {
    // Each side is decided alone: a 100 by 50 texture at scale 2 with a given width of 80 measures
    // 80 by 100.
    return {naturalWidth.value_or(texture ? texture->width() * textureScale : 0),
            naturalHeight.value_or(texture ? texture->height() * textureScale : 0)};
}

void Skin::paint(const Painter& painter, const Rect& box) const {
    if (form == Form::NONE || (form != Form::SOLID && !texture) || alpha <= 0 || box.isEmpty()) return;
    // Mirroring runs x backwards from the right edge, so the picture still covers its box: for x
    // 10 and width 40, local 0 lands on 50 and local 40 on 10.
    const Matrix placement{
        .a = isMirrored ? -1.0 : 1.0, .tx = (isMirrored ? box.right() : box.x) + offset.x, .ty = box.y + offset.y};
    const Painter placed = painter.within(placement, alpha);
    const Size area{box.width, box.height};
    if (form == Form::SLICED) return Stamp<SliceImage>({texture, grid}, textureScale).fill(placed, area, color);
    if (form == Form::TILED) return Stamp<TiledImage>(texture, textureScale).fill(placed, area, color);
    placed.paint({.box = {0, 0, area.width, area.height},
                  .color = color,
                  .texture = texture,
                  .source = texture ? Rect{0, 0, texture->width(), texture->height()} : Rect{},
                  .smoothing = smoothing});
}

void SkinView::setBox(const Rect& box) {
    setPosition(box.x, box.y);
    change(size_, Size{box.width, box.height});
}

} // namespace quillane::kit
