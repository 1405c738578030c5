// The lots that have been loaded, in file order. Each lives, unchanged and in one place, for the rest of the run.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/interfaces/i_parking_scenario.h"

namespace quillane::app {

class Scenarios final {
public:
    using List = std::vector<std::unique_ptr<const IParkingScenario>>;

    Scenarios() = delete;

    static void addScenario(std::unique_ptr<const IParkingScenario> scenario);
    /// The first of exactly that name, or null.
    static const IParkingScenario* getScenario(std::string_view name);
    static const List& getAllScenarios();
};

} // namespace quillane::app
