// A lot as the scenarios file defines it.
#pragma once

#include <string>
#include <utility>

#include "app/interfaces/i_parking_scenario.h"

namespace quillane::app {

// Keeps its definition by value and answers the interface from it. The two string getters return
// references into that definition, so a caller must not keep them beyond the scenario's life.
class ParkingScenario : public IParkingScenario {
public:
    /// A setting that the learner may change, in feet.
    struct Range {
        double minimum = 0, maximum = 0, defaultValue = 0;
    };

    // Has to stay an aggregate with its members in this order, because the loader fills it with
    // designated initializers, which must follow the order of declaration.
    struct Definition {
        std::string name;
        Range horizontalSpacing;
        Range verticalSpacing;
        double minLotWidth = 0;
        ParkingScenarioType type = ParkingScenarioType::BACK_IN;
        // Derived by the loader as 90 minus the file's angle: 60 there becomes 30 degrees, about
        // 0.524 here.
        double spaceRotation = 0;  // radians; 0 is square to the bottom wall
        double leftmostSpaceX = 0; // stage units
        std::string horizontalSpacingLabel;
        // Counts from 0 while the file counts from 1, so a 3 there is a 2 here.
        int defaultOpenSpace = 0; // the index of the parked trailer that is left out
    };

    explicit ParkingScenario(Definition definition) : definition_(std::move(definition)) {}

    const std::string& name() const override { return definition_.name; }
    double minHorizontalSpacing() const override { return definition_.horizontalSpacing.minimum; }
    double maxHorizontalSpacing() const override { return definition_.horizontalSpacing.maximum; }
    double defaultHorizontalSpacing() const override { return definition_.horizontalSpacing.defaultValue; }
    double minVerticalSpacing() const override { return definition_.verticalSpacing.minimum; }
    double maxVerticalSpacing() const override { return definition_.verticalSpacing.maximum; }
    double defaultVerticalSpacing() const override { return definition_.verticalSpacing.defaultValue; }
    bool hasTopWall() const override { return true; }
    // The exact comparison works because an angle of 90 in the file comes out as exactly 0; at 89
    // or 91 the lot has no left wall.
    bool hasLeftWall() const override { return definition_.spaceRotation == 0; }
    bool hasBottomWall() const override { return true; }
    const std::string& horizontalSpacingLabel() const override { return definition_.horizontalSpacingLabel; }
    double minLotWidth() const override { return definition_.minLotWidth; }
    ParkingScenarioType scenarioType() const override { return definition_.type; }
    std::unique_ptr<ObstacleTrailerCollection> getObstacleTrailerCollection(Sprite& container) const override;

    int defaultOpenSpace() const { return definition_.defaultOpenSpace; }
    const std::string& toString() const { return name(); }

private:
    Definition definition_;
};

} // namespace quillane::app
