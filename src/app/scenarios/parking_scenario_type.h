// The three ways of parking, with the names that the scenarios file gives them.
#pragma once

#include <string_view>

namespace quillane::app {

enum class ParkingScenarioType { BACK_IN, PULL_THROUGH, PARALLEL };

std::string_view toString(ParkingScenarioType type);

/// The type of exactly that name. Throws an ArgumentError if there is none.
ParkingScenarioType getByValue(std::string_view value);

} // namespace quillane::app
