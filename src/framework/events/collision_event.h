// Sent by a game entity whose test has found a hit. The driving scene has an event of its own by the same name.
#pragma once

#include "platform/runtime/event.h"

namespace quillane::framework {

class GameEntity2D;

struct CollisionEvent final : Event {
    static constexpr EventType<CollisionEvent> COLLISION{"collision"};

    explicit CollisionEvent(const EventType<CollisionEvent>& type, bool bubbles = false) : Event(type, bubbles) {}

    GameEntity2D* sourceEntity = nullptr; // the one that ran the test
    GameEntity2D* collidedWith = nullptr;
};

} // namespace quillane::framework
