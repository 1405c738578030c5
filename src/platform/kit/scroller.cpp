/*
 * Moves a canvas within a clipped view and keeps a position from 0 to a maximum for each
 * direction. The wheel, drags, glides and scroll bars all go through scroll(), which clamps the
 * position and invalidates the control; layOut() then lets the subclass report the content's size,
 * moves the canvas and places the bars. A touch passes through beginTouch(), moveTouch() and
 * endTouch(), and the speed gathered during a drag drives the glide after it. advanceFrame() runs
 * while something moves or fades, and wake() starts it again.
 */
#include "platform/kit/scroller.h"

#include "platform/display/engine.h"
#include "platform/kit/simple_scroll_bar.h"

namespace quillane::kit {

namespace {

constexpr double WHEEL_STEP = 48; // units a notch

// In units a frame
constexpr double MIN_GLIDE_SPEED = 0.5;
constexpr double MIN_CATCH_SPEED = 3; // a press on a faster glide only stops it

constexpr int BAR_HOLD_FRAMES = 45;
constexpr int BAR_FADE_FRAMES = 15;

} // namespace

Scroller::Scroller() : view_(add<Sprite>()), canvas_(view_->add<Sprite>()) {
    setHitArea(HitArea::CHILDREN_AND_BOX);
    listen(TouchEvent::TOUCH, this, &Scroller::onTouch);
    listen(WheelEvent::WHEEL, this, &Scroller::onWheel);
    // The end of a touch or hover may not be heard once the scroller is off the stage, and it
    // would come back still dragging or with its bars held.
    listen(Event::REMOVED_FROM_STAGE, this, [this] {
        endTouch();
        stopGliding();
        isHovered_ = false;
    });
}

// The position

void Scroller::setScrollPosition(Point position) {
    stopGliding();
    // Only the lower bound is applied here, since the maximum may be out of date until the next
    // layout; setContentSize() then applies the upper one.
    for (Axis& axis : axes_) update(axis.position, std::max(0.0, position.*axis.coordinate));
}

void Scroller::setContentSize(Size content, Point position) {
    const Size view = viewSize();
    for (Axis& axis : axes_) {
        // Content of 500 in a view of 200 leaves 300 to scroll. Rounding keeps a mere fraction
        // from counting: 200.4 in 200 leaves 0.
        const double excess =
            std::max(0.0, std::round(lengthAlong(axis.direction, content) - lengthAlong(axis.direction, view)));
        axis.maximum = axis.policy == ScrollPolicy::OFF ? 0 : excess;
        axis.position = std::clamp(position.*axis.coordinate, 0.0, axis.maximum);
    }
}

void Scroller::scroll(Axis& axis, double position) {
    position = std::clamp(position, 0.0, axis.maximum);
    // A position that clamping leaves unchanged causes no new layout and does not bring up the
    // bars.
    if (std::exchange(axis.position, position) == position) return;
    Control::invalidate(); // the content itself is as it was
    revealScrollBars();
}

void Scroller::stopGliding() {
    for (Axis& axis : axes_) axis.speed = 0;
}

// Size and drawing

Size Scroller::viewSize() const {
    return {std::max(0.0, size().width - look_.padding.horizontal()),
            std::max(0.0, size().height - look_.padding.vertical())};
}

Size Scroller::measure() {
    const Insets& padding = look_.padding;
    const auto less = [](std::optional<double> length, double taken) {
        // A side that is not fixed stays empty, so that measureContent() can tell it from a fixed
        // one.
        return length ? std::max(0.0, *length - taken) : length;
    };
    const Size content =
        measureContent(less(fixedWidth(), padding.horizontal()), less(fixedHeight(), padding.vertical()));
    return {content.width + padding.horizontal(), content.height + padding.vertical()};
}

void Scroller::layOut() {
    const Size view = viewSize();
    view_->setPosition(look_.padding.left, look_.padding.top);
    view_->setClipRect(Rect{0, 0, view.width, view.height});
    layOutContent(view);
    // Follows layOutContent(), whose call to setContentSize() may change the positions.
    canvas_->setPosition(-std::round(axes_[0].position), -std::round(axes_[1].position));
    for (Axis& axis : axes_) layOutBar(axis);
    showBars();
}

void Scroller::paint(const Painter& painter) const {
    look_.background.paint(painter, box());
    Control::paint(painter);
}

// The wheel and touches

void Scroller::onWheel(WheelEvent& event) {
    if (!isEnabled()) return;
    for (Axis& axis : axes_) {
        const double notches = event.notches.*axis.coordinate;
        // An axis with nothing to scroll does not stop the event, so a scroller around this one
        // can use it.
        if (notches == 0 || axis.maximum == 0) continue;
        axis.speed = 0;
        scroll(axis, axis.position + notches * WHEEL_STEP);
        event.stopPropagation();
    }
}

void Scroller::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    switch (touch.phase) {
        case TouchPhase::HOVER:
        case TouchPhase::LEFT:
            isHovered_ = touch.phase == TouchPhase::HOVER;
            revealScrollBars();
            break;
        case TouchPhase::BEGAN: beginTouch(touch); break;
        case TouchPhase::MOVED:
            if (touch.id == touchId_) moveTouch(event);
            break;
        case TouchPhase::ENDED:
            if (touch.id != touchId_) break;
            endTouch();
            // After a normal end the speed stays, and the content glides on from it.
            if (touch.isCancelled) stopGliding();
            break;
    }
}

void Scroller::beginTouch(const Touch& touch) {
    if (!isEnabled() || isDragging_) return;
    // Must be read before stopGliding() clears the speeds. Speeds of 3 and 4 make 5, which is fast
    // enough to catch.
    const bool catchesGlide = std::hypot(axes_[0].speed, axes_[1].speed) > MIN_CATCH_SPEED;
    stopGliding();
    for (const Axis& axis : axes_) {
        // The bar deals with this touch itself. Following it here too would also drag the content.
        if (axis.bar && touch.targets(*axis.bar)) return;
    }
    // The newest touch counts: the end of an earlier one is never heard if its target has left the scroller.
    touchId_ = touch.id;
    touchPosition_ = touch.position;
    // No minimum distance is asked for here, so the press that stops a fast glide does not trigger
    // what lies under it.
    if (catchesGlide) beginDrag(touch);
}

void Scroller::moveTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (!isEnabled()) return;
    if (isDragging_) {
        // Both points are taken in the scroller's own coordinates, so the content keeps up with
        // the finger even if the scroller is scaled.
        const Point moved = touch.positionIn(*this) - globalToLocal(std::exchange(touchPosition_, touch.position));
        for (Axis& axis : axes_) scroll(axis, axis.position - moved.*axis.coordinate);
    } else if (isDragDistance(touch.position - touchPosition_)) {
        beginDrag(touch);
    }
    if (isDragging_) event.stopPropagation(); // or a scroller around this one would take the drag
}

bool Scroller::isDragDistance(Point onStage) const {
    const Matrix toWindow = Engine::current().stageToWindow();
    const Point inWindow{onStage.x * toWindow.a, onStage.y * toWindow.d};
    // Inches times dots per inch: 0.04 at 200 is 8, which is compared with the distance in the
    // window, not on the stage.
    const double least = look_.minimumDragDistance * host().windowSystem.screen().dotsPerInch;
    // Each direction is judged alone, so a sideways move over content that scrolls only up and
    // down starts no drag.
    return std::any_of(axes_.begin(), axes_.end(), [&](const Axis& axis) {
        return axis.takesDrags() && std::abs(inWindow.*axis.coordinate) >= least;
    });
}

void Scroller::beginDrag(const Touch& touch) {
    isDragging_ = true;
    // Dragging counts from here, so the content does not jump by the distance that was needed to
    // start it.
    touchPosition_ = touch.position;
    for (Axis& axis : axes_) axis.framePosition = axis.position;
    wake();
    Engine::current().touches().capture(touch.id, *this);
}

void Scroller::endTouch() {
    touchId_ = Touch::NONE;
    isDragging_ = false;
}

// What goes on from frame to frame

void Scroller::wake() {
    animationClock().add(this);
}

void Scroller::advanceFrame(double seconds) {
    // Both calls are made before either result is tested; joined by || in one condition, the fade
    // would stand still during a motion.
    const bool isMoving = advanceMotion(seconds), isFading = advanceFade();
    if (!isMoving && !isFading) animationClock().remove(this);
}

bool Scroller::advanceMotion(double seconds) {
    for (Axis& axis : axes_) {
        // During a drag moveTouch() sets the position, and only the speed is worked out here. A
        // speed of 10 and a move of 20 since the last frame give 15; with the finger at rest it
        // halves with each frame.
        if (isDragging_) {
            // An average, since a finger reports unevenly; one that has come to rest starts no glide.
            axis.speed = (axis.speed + axis.position - std::exchange(axis.framePosition, axis.position)) / 2;
            continue;
        }
        const double wanted = axis.position + axis.speed;
        if (std::abs(axis.speed) >= MIN_GLIDE_SPEED) scroll(axis, wanted);
        // The position differs from the wanted one if scroll() met an end or the speed was too low
        // to move at all, and then the glide is over. Otherwise it slows by the time passed: at a
        // rate of 0.995, 16 milliseconds leave about 0.92 of the speed.
        axis.speed = axis.position == wanted ? axis.speed * std::pow(look_.decelerationRate, seconds * 1000) : 0;
    }
    return isDragging_ || axes_[0].speed != 0 || axes_[1].speed != 0;
}

// The scroll bars

const SimpleScrollBar* Scroller::scrollBar(Direction direction) const {
    return axes_[direction == Direction::HORIZONTAL ? 0 : 1].bar.get();
}

void Scroller::revealScrollBars() {
    barFrames_ = BAR_HOLD_FRAMES + BAR_FADE_FRAMES;
    showBars();
    wake();
}

bool Scroller::advanceFade() {
    // Under the mouse the count stands still and the clock may drop the scroller; the LEFT phase
    // calls revealScrollBars(), which starts it again.
    if (barFrames_ == 0 || isHovered_) return false;
    const bool isHeld = isDragging_ || std::any_of(axes_.begin(), axes_.end(),
                                                   [](const Axis& axis) { return axis.bar && axis.bar->isDragging(); });
    if (!isHeld) --barFrames_;
    showBars();
    return barFrames_ > 0;
}

void Scroller::showBars() {
    // The quotient starts at 60 / 15 = 4, is down to 1 after the 45 frames of holding, and reaches
    // 0 over the last 15.
    const double alpha = displayMode_ == ScrollBarDisplayMode::FIXED ? 1 : 1.0 * barFrames_ / BAR_FADE_FRAMES;
    for (const Axis& axis : axes_) {
        if (!axis.bar) continue;
        axis.bar->setVisible(axis.maximum > 0 && alpha > 0);
        axis.bar->setAlpha(axis.maximum > 0 ? alpha : 0);
    }
}

void Scroller::makeBar(Axis& axis) {
    axis.bar = look_.scrollBarFactory();
    axis.bar->setDirection(axis.direction);
    // The captured axis is an element of the fixed array axes_, so the reference holds as long as
    // the scroller does.
    axis.bar->listen(Event::CHANGE, this, [this, &axis] { scroll(axis, axis.bar->value()); });
    addChild(axis.bar);
}

void Scroller::layOutBar(Axis& axis) {
    // Made when there is first something to scroll, and then kept; showBars() hides it when the
    // maximum is back at 0.
    if (!axis.bar && axis.maximum > 0 && look_.scrollBarFactory) makeBar(axis);
    if (!axis.bar) return;
    const Size view = viewSize();
    SimpleScrollBar& bar = *axis.bar;
    bar.setEnabled(isEnabled());
    bar.setRange(axis.position, axis.maximum, lengthAlong(axis.direction, view));
    bar.imposeLength(axis.direction, lengthAlong(axis.direction, view));
    bar.validate();
    // One formula serves both directions: a vertical bar as high as the view gets a y of 0 and
    // lies at the right edge, a horizontal one lies at the bottom.
    bar.setPosition(view_->position() + Point{view.width - bar.width(), view.height - bar.height()});
}

} // namespace quillane::kit
