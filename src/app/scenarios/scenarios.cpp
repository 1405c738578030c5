/*
 * Adds, finds and lists the lots through the one list that perRun supplies.
 */
#include "app/scenarios/scenarios.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace quillane::app {

void Scenarios::addScenario(std::unique_ptr<const IParkingScenario> scenario) {
    // Growth of the vector moves the owning pointers, not the lots, so results of getScenario stay
    // valid.
    perRun<List>().push_back(std::move(scenario));
}

const IParkingScenario* Scenarios::getScenario(std::string_view name) {
    for (const auto& scenario : getAllScenarios()) {
        if (scenario->name() == name) return scenario.get();
    }
    return nullptr;
}

const Scenarios::List& Scenarios::getAllScenarios() {
    return perRun<List>();
}

} // namespace quillane::app
