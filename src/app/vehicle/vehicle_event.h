// What VehicleProperties announces.
#pragma once

#include "platform/runtime/event.h"

namespace quillane::app {

// Carries no value of its own; it is sent after the new speed is stored, so listeners can read it.
struct VehicleEvent : Event {
    static constexpr EventType<VehicleEvent> MAX_SPEED_CHANGED{"maxSpeedChanged"};

    explicit VehicleEvent(const EventType<VehicleEvent>& type, bool bubbles = false) : Event(type, bubbles) {}
};

} // namespace quillane::app
