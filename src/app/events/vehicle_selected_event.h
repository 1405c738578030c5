// Sent by the vehicle collection whenever its selection is set.
#pragma once

#include "platform/runtime/event.h"

namespace quillane::app {

struct VehicleSelectedEvent : Event {
    static constexpr EventType<VehicleSelectedEvent> VEHICLE_SELECTED{"vehicleSelected"};

    explicit VehicleSelectedEvent(int index) : Event(VEHICLE_SELECTED), selectedIndex(index) {}

    int selectedIndex;
};

} // namespace quillane::app
