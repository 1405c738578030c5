// What fingers and the mouse do, as events that bubble from the object under them up to the stage.
#pragma once

#include "platform/display/display_object.h"

namespace quillane::inline display {

enum class TouchPhase {
    HOVER, // the mouse is over the target with its button up
    LEFT,  // it no longer is: it has moved on, or is being pressed
    BEGAN,
    MOVED,
    ENDED,
};

/// A touch belongs to the object on which it began, wherever it moves.
struct Touch {
    static constexpr int NONE = -1;

    int id = NONE; // a new one for every press
    TouchPhase phase = TouchPhase::HOVER;
    Point position; // on the stage
    Watched<DisplayObject> target;
    bool isMouse = false;
    /// The touch has ended without being released: the window lost the focus, or another object captured it.
    bool isCancelled = false;

    Point positionIn(const DisplayObject& space) const { return space.globalToLocal(position); }
    bool targets(const DisplayObject& object) const { return target && target->isWithin(object); }

    /// Whether the object, or something in it, is the topmost thing at the touch now. Never true once cancelled.
    bool isOver(const DisplayObject& object) const;
};

struct TouchEvent : Event {
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    explicit TouchEvent(Touch what, bool bubbles = true) : Event(TOUCH, bubbles), touch(std::move(what)) {}

    Touch touch;
};

struct WheelEvent : Event {
    static constexpr EventType<WheelEvent> WHEEL{"wheel"};

    explicit WheelEvent(Point turned) : Event(WHEEL, true), notches(turned) {}

    Point notches; // positive to the right and downward; a touchpad gives fractions
};

} // namespace quillane::inline display
