// Sent by the driving scene when the rig hits something.
#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/geometry.h"

namespace quillane::app {

struct CollisionEvent final : Event {
    /// Never sent: the rig's own trailer counts as an obstacle.
    static constexpr EventType<CollisionEvent> CAB_HIT_TRAILER{"cabHitTrailer"};
    static constexpr EventType<CollisionEvent> HIT_OBSTACLE{"hitObstacle"};

    explicit CollisionEvent(const EventType<CollisionEvent>& type, bool bubbles = false) : Event(type, bubbles) {}

    Point pointOfCollision; // in the scene, which during a replay may be drawn elsewhere on the stage
};

} // namespace quillane::app
