/*
 * Turns a lot's definition into the row of parked trailers that stands in it: a row of its own
 * kind for parallel parking, otherwise a plain one whose alignment depends on the type.
 */
#include "app/scenarios/parking_scenario.h"

#include "app/obstacles/obstacle_trailer_collection.h"

namespace quillane::app {

std::unique_ptr<ObstacleTrailerCollection> ParkingScenario::getObstacleTrailerCollection(Sprite& container) const {
    using Row = ObstacleTrailerCollection;
    const int startX = toInt(definition_.leftmostSpaceX);
    // The sign flips here: a stored rotation of 30 degrees is handed over as minus 30.
    const double angle = -definition_.spaceRotation;
    if (scenarioType() == ParkingScenarioType::PARALLEL) {
        return std::make_unique<PPObstacleTrailerCollection>(container, startX, angle, defaultOpenSpace());
    }
    const Row::Align align = scenarioType() == ParkingScenarioType::BACK_IN ? Row::Align::BOTTOM : Row::Align::MIDDLE;
    return std::make_unique<Row>(container, Row::DEFAULT_NUM_TRAILERS, startX, angle, defaultOpenSpace(), align);
}

} // namespace quillane::app
