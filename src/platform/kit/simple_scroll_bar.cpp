/*
 * Converts a scroll position into the length and place of a thumb, and a touch back into a
 * position. layOut() leaves thumbLength_ and travel_ behind, and onTouch() reads both, so a touch
 * is measured against the latest layout. A drag sends Event::CHANGE, while setRange() stores its
 * numbers silently.
 */
#include "platform/kit/simple_scroll_bar.h"

#include "platform/display/engine.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

/// However long the content, the thumb can still be hit.
constexpr double MIN_THUMB_LENGTH = 24;

} // namespace

SimpleScrollBar::SimpleScrollBar() : thumb_(std::make_shared<Button>()) {
    setHitArea(HitArea::BOX);
    thumb_->setFocusEnabled(false);
    listen(TouchEvent::TOUCH, this, &SimpleScrollBar::onTouch);
    // A touch still held at removal would otherwise leave isDragging() true, and onTouch() would
    // then turn down the next press.
    listen(Event::REMOVED_FROM_STAGE, this, [this] { touchId_ = Touch::NONE; });
}

void SimpleScrollBar::setRange(double value, double maximum, double page) {
    update(range_.value, value);
    update(range_.maximum, maximum);
    update(page_, page);
}

void SimpleScrollBar::applyStyles() {
    styleProvider<SimpleScrollBar>().apply(*this);
}

void SimpleScrollBar::commit() {
    // The thumb joins only now, so that it never takes the look of a plain button.
    thumb_->setStyleName(look_.thumbStyleName);
    if (!thumb_->parent()) addChild(thumb_);
    thumb_->setEnabled(isEnabled());
    thumb_->validate();
}

Size SimpleScrollBar::measure() {
    const Size thumb = thumb_->preferredSize();
    return {thumb.width + look_.padding.horizontal(), thumb.height + look_.padding.vertical()};
}

void SimpleScrollBar::layOut() {
    const Insets& padding = look_.padding;
    const Size room{std::max(0.0, size().width - padding.horizontal()),
                    std::max(0.0, size().height - padding.vertical())};
    const double track = lengthAlong(direction_, room);
    // With a page of 100 and a maximum of 300 the thumb takes 100 / 400 of the track. A maximum of
    // 0 fills the track and avoids 0 / 0.
    const double shown = range_.maximum > 0 ? page_ / (page_ + range_.maximum) : 1;
    // The track has the last word: on a track of 20 the thumb is 20 long, not 24, so travel_
    // cannot become negative.
    thumbLength_ = std::min(track, std::max(MIN_THUMB_LENGTH, std::round(track * shown)));
    travel_ = track - thumbLength_;

    const double offset = std::round(travel_ * range_.share());
    if (isVertical()) {
        thumb_->imposeSize(room.width, thumbLength_);
        thumb_->setPosition(padding.left, padding.top + offset);
    } else {
        thumb_->imposeSize(thumbLength_, room.height);
        thumb_->setPosition(padding.left + offset, padding.top);
    }
    thumb_->validate();
}

void SimpleScrollBar::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    const Point local = touch.positionIn(*this);
    const double along = isVertical() ? local.y - look_.padding.top : local.x - look_.padding.left;
    if (touch.phase == TouchPhase::BEGAN && isEnabled() && !isDragging()) {
        touchId_ = touch.id;
        grip_ = along - travel_ * range_.share();
        // A press beside the thumb takes hold of its middle. The same BEGAN event then runs on to
        // the value update below, so the thumb jumps at once.
        if (grip_ < 0 || grip_ > thumbLength_) grip_ = thumbLength_ / 2;
        Engine::current().touches().capture(touch.id, *this); // its release is no click
    }
    if (!isDragging() || touch.id != touchId_) return;
    if (touch.phase == TouchPhase::ENDED) {
        touchId_ = Touch::NONE;
    } else if (travel_ > 0 && update(range_.value, range_.limit((along - grip_) / travel_ * range_.maximum))) {
        dispatch(Event::CHANGE);
    }
}

} // namespace quillane::kit
