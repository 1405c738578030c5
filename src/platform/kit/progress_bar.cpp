/*
 * Paints a background over the whole box and over it a fill, whose length fillBox() works out from
 * the value's share of the range.
 */
#include "platform/kit/progress_bar.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

ProgressBar::ProgressBar(Direction direction) : direction_(direction) {
    setHitArea(HitArea::BOX);
}

void ProgressBar::applyStyles() {
    styleProvider<ProgressBar>().apply(*this);
}

Size ProgressBar::measure() {
    return look_.backgrounds.valueFor(state()).naturalSize();
}

Rect ProgressBar::fillBox() const {
    const Insets& padding = look_.padding;
    // Padding larger than the bar leaves no room rather than a negative size.
    const Size room{std::max(0.0, size().width - padding.horizontal()),
                    std::max(0.0, size().height - padding.vertical())};
    const double full = lengthAlong(direction_, room);
    const double empty = std::min(full, lengthAlong(direction_, look_.fills.valueFor(state()).naturalSize()));
    // With a room of 100, a natural length of 10 and a share of 0.5, the fill is 10 + 90 * 0.5 =
    // 55 long.
    const double length = std::min(full, std::round(empty + (full - empty) * range_.share()));
    if (direction_ == Direction::HORIZONTAL) return {padding.left, padding.top, length, room.height};
    // Moved down by the unfilled length, so that the fill stands on the bottom.
    return {padding.left, padding.top + full - length, room.width, length};
}

void ProgressBar::paint(const Painter& painter) const {
    look_.backgrounds.valueFor(state()).paint(painter, box());
    look_.fills.valueFor(state()).paint(painter, fillBox());
}

} // namespace quillane::kit
