// Turns the host's pointers into touches on the display tree. Positions are in stage coordinates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/display/stage.h"
#include "platform/display/touch_event.h"

namespace quillane::inline display {

/// The host's number for a finger, or MOUSE.
using PointerId = std::int64_t;
constexpr PointerId MOUSE = std::numeric_limits<PointerId>::min();

class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    void press(PointerId pointer, Point position);
    void move(PointerId pointer, Point position);
    /// A cancelled release ends the press as `cancel` does, but the mouse stays where it is.
    void release(PointerId pointer, Point position, bool isCancelled = false);
    /// Ends a press without a release; the mouse also stops hovering.
    void cancel(PointerId pointer);
    void cancelAll();
    void turnWheel(Point notches);

    /// Whether releasing the pointer now would be a click: it is down, and has not been captured.
    bool wouldClick(PointerId pointer) const;

    /// Hands a touch to an ancestor of its target, as when a press on a row turns out to be a drag of the list.
    /// Everything in between hears it end, cancelled.
    void capture(int touchId, DisplayObject& captor);

    /// Finds what lies under a resting mouse after the tree has changed.
    void refreshHover();

private:
    struct Press {
        Touch touch;
        bool isCaptured = false;
    };

    void end(PointerId pointer, bool isCancelled);
    void hover(DisplayObject* target);
    void send(const Touch& touch);

    Stage& stage_;
    std::map<PointerId, Press> presses_;
    int nextTouchId_ = 0;
    std::optional<Point> mouse_; // while it is in the window
    Watched<DisplayObject> hovered_;
};

} // namespace quillane::inline display
