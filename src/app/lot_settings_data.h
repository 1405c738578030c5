// How a lot was set up, as a replay keeps it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillane::app {

struct LotSettingsData {
    bool operator==(const LotSettingsData&) const = default;

    std::optional<std::string> scenarioName;
    int farWallDistance = 0;      // the manoeuvring space, in whole feet
    double parkingSpaceWidth = 0; // feet
    /// For each space of the row, whether a trailer is parked in it. A replay without it is refused.
    std::optional<std::vector<bool>> selectedObstacleTrailers;
};

} // namespace quillane::app
