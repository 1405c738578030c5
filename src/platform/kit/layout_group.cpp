/*
 * Settles the width before the height is measured, since a child's height can depend on the width
 * it gets. layOut() arranges only vertically and relies on measure() for the other direction.
 */
#include "platform/kit/layout_group.h"

namespace quillane::kit {

Size LayoutGroup::measure() {
    const double width = measureItems(layout_, children(), Direction::HORIZONTAL);
    arrangeItems(layout_, children(), Direction::HORIZONTAL, widthFor(width));
    return {width, measureItems(layout_, children(), Direction::VERTICAL)};
}

void LayoutGroup::layOut() {
    arrangeItems(layout_, children(), Direction::VERTICAL, size().height);
}

void LayoutGroup::paint(const Painter& painter) const {
    background_.paint(painter, box());
    Control::paint(painter);
}

DisplayObject* LayoutGroup::hitTestContent(Point point) {
    DisplayObject* hit = Control::hitTestContent(point);
    // A child that is hit goes before the group itself.
    return !hit && background_ && box().contains(point) ? this : hit;
}

} // namespace quillane::kit
