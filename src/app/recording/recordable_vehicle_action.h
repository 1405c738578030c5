// The kinds of control operation that a recording logs, with the names under which they are stored.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillane::app {

enum class RecordableVehicleAction : std::uint8_t {
    ACCELERATE,
    DECELERATE,
    REVERSE,
    SPEED_PERCENTAGE,
    CENTER_WHEELS,
    CURRENT_SPEED,
    TURN,
    REDUCE_TURN,
    TURN_TOWARDS,
    TURN_PERCENTAGE,
    MAX_SPEED,
};

std::string_view toString(RecordableVehicleAction action);

/// The kind with exactly that stored name. Throws an Error, without a message, if there is none.
RecordableVehicleAction getAction(std::string_view name);

} // namespace quillane::app
