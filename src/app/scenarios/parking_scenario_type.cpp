/*
 * Translates between the parking types and their names in the scenarios file by position in one
 * table.
 */
#include "app/scenarios/parking_scenario_type.h"

#include <algorithm>
#include <array>

#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

// Must keep the order of the enum, since the index is the value: "pull-through" at 1 is
// PULL_THROUGH.
constexpr std::array<std::string_view, 3> NAMES{"back-in", "pull-through", "parallel"};

} // namespace

std::string_view toString(ParkingScenarioType type) {
    return NAMES.at(static_cast<std::size_t>(type));
}

ParkingScenarioType getByValue(std::string_view value) {
    const auto found = std::find(NAMES.begin(), NAMES.end(), value);
    if (found == NAMES.end()) throw ArgumentError("Error: Invalid Parking Scenario Type");
    return static_cast<ParkingScenarioType>(found - NAMES.begin());
}

} // namespace quillane::app
