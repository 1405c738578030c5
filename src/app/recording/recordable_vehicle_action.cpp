#include "app/recording/recordable_vehicle_action.h"

#include <algorithm>
#include <array>

#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

/// In the order of the enumeration. Replay files hold these, so none may change.
constexpr std::array<std::string_view, 11> STORED_NAMES{
    "accelerate", "decelerate", "reverse",     "speedPercentage", "centerWheels",   "currentSpeed",
    "turn",       "reduceTurn", "turnTowards", "turnPercentage",  "changeMaxSpeed",
};

} // namespace

std::string_view toString(RecordableVehicleAction action) {
    return STORED_NAMES.at(static_cast<std::size_t>(action));
}

RecordableVehicleAction getAction(std::string_view name) {
    const auto found = std::find(STORED_NAMES.begin(), STORED_NAMES.end(), name);
    if (found == STORED_NAMES.end()) throw Error("");
    return static_cast<RecordableVehicleAction>(found - STORED_NAMES.begin());
}

} // namespace quillane::app
