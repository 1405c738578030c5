// Fits the lot to the stage for the driving scene: finds the graphics scale, places the walls, the shading beyond them
// and the row of parked trailers, and puts the rig at its start. It runs on changes only, never in a frame's course.
//
// A stage of no size, as in a minimised window, is taken to have the size that it had last.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "app/app_constants.h"
#include "app/interfaces/i_parking_scenario.h"
#include "app/obstacles/obstacle_trailer_collection.h"
#include "app/obstacles/obstacle_wall.h"
#include "app/vehicle/trailer.h"

namespace quillane::app {

class GameSession;

class GameSessionLayout final {
public:
    /// Drawing units in a foot.
    static constexpr double UNIT_SCALE = 10;
    /// Of the walls and of the shading beyond them.
    static constexpr double WALL_ALPHA = 0.5;
    /// The graphics scale stays within these however absurd the stage.
    static constexpr double MIN_SCALE = 0.001, MAX_SCALE = 100;
    /// Whether a stage can be that many pixels wide or high.
    static bool isStageLength(double pixels) { return pixels >= 1 && pixels <= std::numeric_limits<int>::max(); }

    /// The hint is kept next to the tractor.
    GameSessionLayout(GameSession& gameSession, DisplayObject& hint) : gameSession_(gameSession), hint_(hint) {}

    /// Once, before anything else.
    void makeWalls();
    void setRig(Tractor& tractor, Trailer& trailer);

    /// Builds the scenario's new row. The lot is complete only after the next `setFarWallDistance`.
    void setScenario(const IParkingScenario& scenario, ObstacleTrailerCollection& row);
    const IParkingScenario* scenario() const { return scenario_; }

    /// The manoeuvring space in feet; NaN until it is set.
    double farWallDistance() const { return farWallDistance_; }
    void setFarWallDistance(double feet);

    void updateSize(int width, int height);
    /// Lays the lot out at that scale, whatever would fit.
    void forceScale(double scale);

    /// From now on the lot is laid out on a stage of that size, with a dock of that depth or the edition's own, and
    /// takes no notice of the real stage until it is released. A drive and a replay hold the size that they began on.
    void holdSize(int width, int height, std::optional<int> dockHeight = {});
    /// Takes the real stage's size again, without laying anything out.
    void releaseSize();
    bool isSizeHeld() const { return isSizeHeld_; }

    /// The part of the stage that lies between the shading beyond the walls; the whole stage until the lot is complete.
    Rect lotBounds() const;

    /// Where the scene stands, and at what scale, on a window of that size.
    struct Placement {
        double scale;
        Point origin;
    };
    /// The lot's stage at the largest scale at which all of the lot between the walls' shading shows, centred across,
    /// and upright as the lot lies on its stage: a back-in lot at the bottom, another in the middle. On the stage
    /// that the lot was laid out on, that is at the origin and at a scale of exactly 1.
    Placement placementOn(double width, double height) const;

    /// The stage that the lot is laid out for.
    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    /// In stage pixels, from the parked trailers' ends to the bottom of the stage, in a lot whose row stands there.
    /// On a stage lower than the check boxes need, it leaves the top pixel: a dock is never as deep as its stage.
    int dockHeight() const { return heldDockHeight_ ? *heldDockHeight_ : std::min(row_->checkboxRoom(), height_ - 1); }

    /// What lies behind the middle of the tractor's wheelbase, in the records' own units. The tractor starts that far
    /// in from the right edge of the stage, at the scale of the drawings.
    static double startReach(const TractorProperties& tractor, const TrailerProperties& trailer);

    /// The rig must face left, with straight wheels.
    void resetTractorX();
    void resetTractorY();

    /// Stage pixels in a drawing unit.
    double graphicsScale() const { return graphicsScale_; }

    double tractorStartX() const { return tractorStartX_; }

    const std::shared_ptr<ObstacleWall>& topWall() const { return topWall_; }
    const std::shared_ptr<ObstacleWall>& leftWall() const { return leftWall_; }
    const std::shared_ptr<ObstacleWall>& bottomWall() const { return bottomWall_; }
    const ObstacleTrailerCollection* row() const { return row_; }

private:
    void takeSize(int width, int height);
    void takeStageSize();
    void recalculateScale();
    void applyScale();
    void layOutLot();
    void resizeObstacleTrailers();
    void realignWalls();
    void realignTickMarks();
    void placeTractorX();

    double pixelsPerFoot() const { return UNIT_SCALE * graphicsScale_; }
    bool isLot(ParkingScenarioType type) const { return scenario_->scenarioType() == type; }
    ObstacleTrailer& firstTrailer() const { return *row_->obstacleTrailers().front(); }

    GameSession& gameSession_;
    DisplayObject& hint_;
    const IParkingScenario* scenario_ = nullptr;
    ObstacleTrailerCollection* row_ = nullptr;
    Tractor* tractor_ = nullptr;
    Trailer* trailer_ = nullptr;

    int width_ = AppConstants::STAGE_WIDTH;
    int height_ = AppConstants::STAGE_HEIGHT;
    bool isSizeHeld_ = false;
    std::optional<int> heldDockHeight_;
    double graphicsScale_ = 0.36;
    double farWallDistance_ = NOT_A_NUMBER;
    double tractorStartX_ = NOT_A_NUMBER;

    std::shared_ptr<ObstacleWall> topWall_, leftWall_, bottomWall_;
    std::shared_ptr<Quad> topWallFill_, bottomWallFill_;
    std::shared_ptr<Quad> parallelParkingStripe_;
};

} // namespace quillane::app
