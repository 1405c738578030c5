// Distances here run along the slider from its minimum end.
#include "platform/kit/slider.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

// A held press moves by the range divided by this.
constexpr double PAGES = 10;
constexpr double FIRST_REPEAT_MS = 400;
constexpr double NEXT_REPEAT_MS = 50;

} // namespace

Slider::Slider(Direction direction) : direction_(direction) {
    thumb_->setStyleName(THUMB_STYLE_NAME);
    // The parts take no focus of their own.
    for (const auto& part : {minimumTrack_, maximumTrack_, thumb_}) part->setFocusEnabled(false);
    listen(TouchEvent::TOUCH, this, &Slider::onTouch);
}

void Slider::setRange(double minimum, double maximum) {
    update(range_.minimum, minimum);
    update(range_.maximum, maximum);
    // The bounds must be in place first, as this limits the old value to the new range. It sends
    // Event::CHANGE if that moves the value.
    setValue(value());
}

void Slider::setValue(double value) {
    // Without live dragging the value still moves during a touch, but the event waits for
    // endInteraction().
    if (update(range_.value, range_.limit(value)) && (isLiveDragging_ || !isDragging())) dispatch(Event::CHANGE);
}

void Slider::setTracksVisible(bool visible) {
    minimumTrack_->setVisible(visible);
    maximumTrack_->setVisible(visible);
}

void Slider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    for (const auto& part : {minimumTrack_, maximumTrack_, thumb_}) part->setEnabled(enabled);
    // Disabling in the middle of a drag closes it like a release, so END_INTERACTION still follows
    // BEGIN_INTERACTION.
    if (!enabled && isDragging()) endInteraction();
}

void Slider::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::BEGAN && isEnabled() && !isDragging()) return beginInteraction(touch);
    if (!isDragging() || touch.id != touchId_) return;
    if (touch.phase == TouchPhase::ENDED) return endInteraction();
    isTouchOnThumb_ ? setValue(valueAt(touch)) : onTrackTouchMoved(touch);
}

void Slider::beginInteraction(const Touch& touch) {
    touchId_ = touch.id;
    isTouchOnThumb_ = touch.targets(*thumb_);
    // grip_ must be set before valueAt() is called, which subtracts it. On the track it is
    // measured from where the thumb would land, not from where it is now.
    grip_ = distanceOf(touch) - (isTouchOnThumb_ ? thumbDistance() : thumbDistanceUnder(touch));
    pageTarget_ = valueAt(touch);
    dispatch(BEGIN_INTERACTION);
    // A listener of BEGIN_INTERACTION may have disabled the slider, which ends the interaction;
    // the value must then stay.
    if (isTouchOnThumb_ || !isDragging()) return;
    const bool stepsByPage = trackInteraction_ == TrackInteraction::BY_PAGE && thumb_->visible();
    stepsByPage ? stepPage(FIRST_REPEAT_MS) : setValue(pageTarget_);
}

void Slider::onTrackTouchMoved(const Touch& touch) {
    // While paging, only the target moves here, and the next stepPage() heads for it.
    pageTarget_ = valueAt(touch);
    if (!thumb_->visible()) setValue(pageTarget_);
}

void Slider::stepPage(double repeatMilliseconds) {
    // The timer remembers its touch and stops repeating once touchId_ differs, so no cancelling is
    // needed at the release.
    setTimeout(this, repeatMilliseconds, [this, touchId = touchId_] {
        if (touchId_ == touchId) stepPage(NEXT_REPEAT_MS);
    });
    const double page = std::abs(maximum() - minimum()) / PAGES;
    // From 35 towards 62 in a range of 0 to 100, the steps give 45, 55 and 62, and further repeats
    // stay there. The absolute page keeps the clamp's bounds in order even if the minimum exceeds
    // the maximum.
    setValue(std::clamp(pageTarget_, value() - page, value() + page));
}

void Slider::endInteraction() {
    // Cleared before the events, so their listeners already see isDragging() as false.
    touchId_ = Touch::NONE;
    if (!isLiveDragging_) dispatch(Event::CHANGE);
    dispatch(END_INTERACTION);
}

double Slider::travel() const {
    // A length of 200 with paddings of 10 and a thumb of 20 leaves 160. Negative paddings add to
    // the travel.
    const double room = lengthAlong(direction_, size()) - minimumPadding_ - maximumPadding_;
    return std::max(0.0, room - lengthAlong(direction_, thumb_->size()));
}

double Slider::thumbDistance() const {
    return minimumPadding_ + travel() * range_.share();
}

double Slider::thumbDistanceUnder(const Touch& touch) const {
    const double thumbLength = lengthAlong(direction_, thumb_->size());
    const double farthest = std::max(0.0, lengthAlong(direction_, size()) - thumbLength);
    // On a length of 200 with a thumb of 20, a touch at 195 asks for 185 but gets 180, so the grip
    // becomes 15 instead of 10.
    return std::clamp(distanceOf(touch) - thumbLength / 2, 0.0, farthest);
}

double Slider::distanceOf(const Touch& touch) const {
    const Point point = touch.positionIn(*this);
    // Stage y grows downwards, while a vertical slider counts from its bottom.
    return direction_ == Direction::HORIZONTAL ? point.x : size().height - point.y;
}

double Slider::valueAt(const Touch& touch) const {
    if (travel() == 0) return value();
    // With a travel of 160, a padding of 10 and a grip of 5, a touch at 95 gives 80 / 160, the
    // middle of the range. Shares outside 0 to 1 are left to limit().
    const double share = (distanceOf(touch) - grip_ - minimumPadding_) / travel();
    return range_.limit(minimum() + (maximum() - minimum()) * share);
}

void Slider::applyStyles() {
    styleProvider<Slider>().apply(*this);
}

void Slider::commit() {
    minimumTrack_->setStyleName(look_.minimumTrackStyleName);
    maximumTrack_->setStyleName(look_.maximumTrackStyleName);
    // The tracks join only once they have their style names, so that the default style leaves nothing behind on them.
    for (const auto& track : {maximumTrack_, minimumTrack_}) {
        // Index 0 puts the tracks beneath the thumb, which has been a child since construction.
        if (!track->parent()) addChildAt(track, 0);
    }
    for (const auto& part : {minimumTrack_, maximumTrack_, thumb_}) part->validate();
}

Size Slider::measure() {
    const Size first = minimumTrack_->preferredSize(), second = maximumTrack_->preferredSize(), thumb = thumb_->size();
    return {std::max({first.width, second.width, thumb.width}), std::max({first.height, second.height, thumb.height})};
}

void Slider::layOut() {
    const double length = lengthAlong(direction_, size()), thumbLength = lengthAlong(direction_, thumb_->size());
    // The two tracks meet under the thumb's middle. The clamp matters with negative padding, which
    // can carry that point past an end and would give a track a negative length.
    const double joint = std::clamp(std::round(thumbDistance() + thumbLength / 2), 0.0, length);
    placePart(*thumb_, thumbDistance(), thumbLength);
    placePart(*minimumTrack_, 0, joint);
    placePart(*maximumTrack_, joint, length - joint);
}

void Slider::placePart(Button& part, double distance, double length) {
    const bool isHorizontal = direction_ == Direction::HORIZONTAL;
    const double breadth = lengthAcross(direction_, size());
    if (&part != thumb_.get()) {
        // A thin track is hard to hit, so it takes the touches across the whole slider.
        part.setMinTouchSize(isHorizontal ? Size{0, breadth} : Size{breadth, 0});
        part.imposeLength(direction_, length);
        part.validate();
    }
    // Read only after validate(), so that a track is centred by the breadth it has with its new
    // length.
    const double across = std::round((breadth - lengthAcross(direction_, part.size())) / 2);
    // A vertical part is placed by its top edge: at distance 90 and length 20 in a height of 200,
    // y is 90.
    part.setPosition(isHorizontal ? Point{std::round(distance), across}
                                  : Point{across, std::round(size().height - distance - length)});
}

} // namespace quillane::kit
