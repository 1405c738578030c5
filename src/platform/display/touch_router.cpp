/*
 * Keeps a press for every pointer that is down, and the object under the resting mouse, and turns
 * changes in either into touch events. A pressed mouse does not hover: press ends the hover, and
 * release looks for a new one. Listeners run in the middle of these methods and may call back into
 * the router, so state is brought up to date before an event goes out.
 */
#include "platform/display/touch_router.h"

#include "platform/runtime/runtime.h"

namespace quillane::inline display {

namespace {

// The nearest object up the tree that has a cursor of its own decides.
Cursor cursorOver(const DisplayObject* object) {
    while (object && !object->cursor()) object = object->parent();
    return object ? *object->cursor() : Cursor::ARROW;
}

} // namespace

// Tests the tree as it is now, not the target, which stays the same while the touch moves. An
// object off the stage is never under a touch.
bool Touch::isOver(const DisplayObject& object) const {
    const DisplayObject* hit = object.stage() && !isCancelled ? object.stage()->hitTest(position) : nullptr;
    return hit && hit->isWithin(object);
}

void TouchRouter::press(PointerId pointer, Point position) {
    end(pointer, true); // in case the host has missed a release
    if (pointer == MOUSE) {
        mouse_ = position;
        hover(nullptr);
    }
    const Touch touch{nextTouchId_++, TouchPhase::BEGAN, position, stage_.hitTest(position), pointer == MOUSE};
    // Stored before it is sent, so that a listener can already capture or cancel it.
    presses_[pointer] = {touch};
    send(touch);
}

void TouchRouter::move(PointerId pointer, Point position) {
    if (pointer == MOUSE) mouse_ = position;
    const auto press = presses_.find(pointer);
    if (press == presses_.end()) return refreshHover();
    Touch& touch = press->second.touch;
    if (touch.position == position) return;
    touch.phase = TouchPhase::MOVED;
    touch.position = position;
    send(touch);
}

void TouchRouter::release(PointerId pointer, Point position, bool isCancelled) {
    if (pointer == MOUSE) mouse_ = position;
    // The last position must be in place before the touch ends, because isOver tests it and a
    // button decides by that whether it was clicked.
    if (const auto press = presses_.find(pointer); press != presses_.end()) press->second.touch.position = position;
    end(pointer, isCancelled);
    // Has to follow the end of the press, as refreshHover does nothing while the mouse is down.
    refreshHover();
}

void TouchRouter::cancel(PointerId pointer) {
    if (pointer == MOUSE) {
        // Without a position, refreshHover and turnWheel do nothing until the mouse is heard from
        // again.
        mouse_.reset();
        hover(nullptr);
    }
    end(pointer, true);
}

void TouchRouter::cancelAll() {
    cancel(MOUSE);
    while (!presses_.empty()) cancel(presses_.begin()->first);
}

void TouchRouter::turnWheel(Point notches) {
    if (DisplayObject* target = mouse_ ? stage_.hitTest(*mouse_) : nullptr) target->dispatch(WheelEvent(notches));
}

bool TouchRouter::wouldClick(PointerId pointer) const {
    const auto press = presses_.find(pointer);
    return press != presses_.end() && !press->second.isCaptured;
}

void TouchRouter::capture(int touchId, DisplayObject& captor) {
    for (auto& [pointer, press] : presses_) {
        if (press.touch.id != touchId) continue;
        // The copy keeps the old target and tells the losers of the end. The press itself lives on
        // under the same id, and its later events go to the captor.
        Touch lost = press.touch;
        lost.phase = TouchPhase::ENDED;
        lost.isCancelled = true;
        press.touch.target = &captor;
        press.isCaptured = true;
        // The loop climbs the tree itself, so the events must not bubble: each loser hears one,
        // and the captor none.
        for (DisplayObject* loser = lost.target.get(); loser && loser != &captor; loser = loser->parent()) {
            loser->dispatch(TouchEvent(lost, false));
        }
        return;
    }
}

void TouchRouter::refreshHover() {
    if (!mouse_ || presses_.contains(MOUSE)) return;
    DisplayObject* target = stage_.hitTest(*mouse_);
    // Comes before hover, which returns early for an unchanged target, though that object's cursor
    // may have changed.
    host().windowSystem.setCursor(cursorOver(target));
    hover(target);
}

void TouchRouter::end(PointerId pointer, bool isCancelled) {
    // Taken out of the map before the event is sent: a listener that cancels the same pointer
    // finds nothing, and the touch cannot end twice. The extracted node keeps the touch alive
    // meanwhile.
    auto press = presses_.extract(pointer);
    if (!press) return;
    Touch& touch = press.mapped().touch;
    touch.phase = TouchPhase::ENDED;
    touch.isCancelled = isCancelled;
    send(touch);
}

void TouchRouter::hover(DisplayObject* target) {
    if (hovered_.get() == target) return;
    Touch touch{.position = mouse_.value_or(Point{}), .isMouse = true};
    // The old object hears LEFT before the new one hears HOVER.
    const Watched<DisplayObject> left = std::exchange(hovered_, target);
    for (const auto& [phase, object] : {std::pair{TouchPhase::LEFT, left}, std::pair{TouchPhase::HOVER, hovered_}}) {
        touch.phase = phase;
        touch.target = object;
        if (object) object->dispatch(TouchEvent(touch));
    }
}

// Whether the target is on the stage is read before the dispatch, since a listener may remove it.
// A touch that hit nothing goes straight to the stage.
void TouchRouter::send(const Touch& touch) {
    TouchEvent event(touch);
    // The stage follows every touch to its end, even one whose target has left it.
    const bool reachesStage = event.touch.target && event.touch.target->stage();
    if (event.touch.target) event.touch.target->dispatch(event);
    if (!reachesStage) stage_.dispatch(event);
}

} // namespace quillane::inline display
