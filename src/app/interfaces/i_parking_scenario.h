// One kind of lot, as the driving scene and the lot settings read it. Lengths are in feet.
#pragma once

#include <memory>
#include <string>

#include "app/scenarios/parking_scenario_type.h"

namespace quillane::inline display {
class Sprite;
}

namespace quillane::app {

class ObstacleTrailerCollection;

class IParkingScenario {
public:
    virtual ~IParkingScenario() = default;

    /// The key of the lot's stored settings, and what a replay knows it by.
    virtual const std::string& name() const = 0;

    /// The width of a parking space.
    virtual double minHorizontalSpacing() const = 0;
    virtual double maxHorizontalSpacing() const = 0;
    virtual double defaultHorizontalSpacing() const = 0;

    /// The manoeuvring space, between the top wall and the bottom one.
    virtual double minVerticalSpacing() const = 0;
    virtual double maxVerticalSpacing() const = 0;
    virtual double defaultVerticalSpacing() const = 0;

    virtual bool hasTopWall() const = 0;
    virtual bool hasLeftWall() const = 0;
    virtual bool hasBottomWall() const = 0;

    virtual const std::string& horizontalSpacingLabel() const = 0;
    /// How much of the lot must fit the width of the stage. A parallel lot does not use it.
    virtual double minLotWidth() const = 0;
    virtual ParkingScenarioType scenarioType() const = 0;

    /// A new, unbuilt row of parked trailers that will stand in the container.
    virtual std::unique_ptr<ObstacleTrailerCollection> getObstacleTrailerCollection(Sprite& container) const = 0;
};

} // namespace quillane::app
