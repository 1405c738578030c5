/*
 * Works out one graphics scale from the stage size, the far wall's distance and the parked row,
 * and places walls, shading, row and rig by it. A new size or distance passes through takeSize and
 * recalculateScale to applyScale, which scales the rig and calls layOutLot; forceScale skips the
 * calculation. The walls must exist before a scenario is set, and a scenario before a scale is
 * applied. Until a distance is known, layOutLot stops after resizing the row.
 */
#include "app/game_session_layout.h"

#include "app/game_session.h"
#include "app/obstacles/whole_pixels.h"
#include "platform/display/engine.h"

namespace quillane::app {

namespace {

using Lot = ParkingScenarioType;

// In feet
constexpr double WALL_THICKNESS = 2; // at the first scale; the walls keep that many pixels
constexpr double ROW_TO_CURB = 1;
constexpr double STRIPE_TO_ROW = 2;
constexpr double RIG_TO_ROW = 5;
constexpr double RIG_TO_WALL = 6;

} // namespace

void GameSessionLayout::makeWalls() {
    takeStageSize();
    const double thickness = pixelsPerFoot() * WALL_THICKNESS;
    // On a sliver of a stage a wall must still be longer than it is thick, or its tick marks would lie across it.
    const double width = width_ > thickness ? width_ : AppConstants::STAGE_WIDTH;
    const double height = height_ > thickness ? height_ : AppConstants::STAGE_HEIGHT;

    topWall_ = gameSession_.add<ObstacleWall>(width, thickness);
    leftWall_ = gameSession_.add<ObstacleWall>(thickness, height);
    bottomWall_ = std::make_shared<ObstacleWall>(width, thickness);
    gameSession_.addChildAt(bottomWall_, 0);
    for (const auto& wall : {topWall_, leftWall_, bottomWall_}) wall->setAlpha(WALL_ALPHA);

    parallelParkingStripe_ =
        gameSession_.add<Quad>(width, AppConstants::PARKING_LINE_WIDTH, AppConstants::PARKING_LINE_COLOR);
    parallelParkingStripe_->setVisible(false);
    for (auto* fill : {&topWallFill_, &bottomWallFill_}) {
        *fill = gameSession_.add<Quad>(width, thickness, AppConstants::WALL_COLOR);
        (*fill)->setAlpha(WALL_ALPHA);
    }
}

// Keeps plain pointers without ownership, so both vehicles must outlive their use here. They
// belong together: applyScale tests tractor_ alone before it uses trailer_ too.
void GameSessionLayout::setRig(Tractor& tractor, Trailer& trailer) {
    tractor_ = &tractor;
    trailer_ = &trailer;
}

void GameSessionLayout::setScenario(const IParkingScenario& scenario, ObstacleTrailerCollection& row) {
    scenario_ = &scenario;
    row_ = &row;
    // The row needs its trailers before layOutLot, because firstTrailer() takes the front of the
    // list without checking that there is one.
    row.makeTrailers(pixelsPerFoot());
    topWall_->setVisible(scenario.hasTopWall());
    leftWall_->setVisible(scenario.hasLeftWall());
    bottomWall_->setVisible(scenario.hasBottomWall());
    parallelParkingStripe_->setVisible(isLot(Lot::PARALLEL));
    takeStageSize();
    layOutLot();
}

void GameSessionLayout::setFarWallDistance(double feet) {
    farWallDistance_ = feet;
    takeStageSize();
    recalculateScale();
    // applyScale moves the rig to its start during SETUP only; this sets its y in any state.
    if (tractor_) resetTractorY();
}

void GameSessionLayout::updateSize(int width, int height) {
    // A held layout may carry a forced scale, which recalculateScale would overwrite.
    if (isSizeHeld_) return;
    takeSize(width, height);
    recalculateScale();
}

// The scale is taken unclamped and lasts until the next recalculateScale. loadReplay therefore
// calls this after applySetUp, whose setFarWallDistance fits a scale of its own.
void GameSessionLayout::forceScale(double scale) {
    graphicsScale_ = scale;
    takeStageSize();
    applyScale();
}

void GameSessionLayout::holdSize(int width, int height, std::optional<int> dockHeight) {
    // takeSize ignores sizes while the hold is on, so it is lifted for a moment; a second hold can
    // thus replace the first.
    isSizeHeld_ = false;
    takeSize(width, height);
    isSizeHeld_ = true;
    heldDockHeight_ = dockHeight;
}

void GameSessionLayout::releaseSize() {
    isSizeHeld_ = false;
    heldDockHeight_.reset();
    takeStageSize();
}

Rect GameSessionLayout::lotBounds() const {
    const Rect stage{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    if (!scenario_ || std::isnan(farWallDistance_)) return stage;
    return {0, topWall_->y(), stage.width, bottomWallFill_->y() - topWall_->y()};
}

GameSessionLayout::Placement GameSessionLayout::placementOn(double width, double height) const {
    // A stage taller than the lot, as an upright phone's, is mostly shading, which need not show.
    const double scale = std::min(width / width_, height / std::max(lotBounds().height, 1.0));
    // Negative when shading is cut off: an 800 by 600 stage with a lot 300 high, in a window of
    // 1600 by 600, gets scale 2 and a spare of -600. A back-in lot then starts at y -600, another
    // at -300.
    const double spare = height - scale * height_;
    return {scale, {(width - scale * width_) / 2, isLot(Lot::BACK_IN) ? spare : spare / 2}};
}

void GameSessionLayout::takeSize(int width, int height) {
    if (isSizeHeld_ || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

void GameSessionLayout::takeStageSize() {
    takeSize(mainStage().stageWidth(), mainStage().stageHeight());
}

void GameSessionLayout::recalculateScale() {
    if (!row_ || std::isnan(farWallDistance_)) return;
    double scale = 0;
    if (isLot(Lot::PARALLEL)) {
        const int count = row_->numTrailers();
        const int rowFeet = toInt(AppConstants::OBSTACLE_TRAILER_LENGTH * count + row_->spaceWidth() * (count - 1));
        // The first trailer's x serves as the margin at both ends: a width of 1000, an x of 50 and
        // a row of 250 feet give 900 / 2500 = 0.36.
        scale = (width_ - 2 * firstTrailer().x()) / (UNIT_SCALE * rowFeet);
    } else {
        // The tighter direction decides: 600 pixels for 100 feet allow 0.6, but 900 pixels for a
        // minimum width of 250 feet allow 0.36, which wins.
        scale = std::min(height_ / (UNIT_SCALE * farWallDistance_), width_ / (UNIT_SCALE * scenario_->minLotWidth()));
    }
    // On a parallel lot narrower than its two margins the quotient is negative, and becomes
    // MIN_SCALE here.
    graphicsScale_ = std::clamp(scale, MIN_SCALE, MAX_SCALE);
    applyScale();
}

void GameSessionLayout::applyScale() {
    if (tractor_) {
        tractor_->setScale(graphicsScale_);
        trailer_->setScale(graphicsScale_);
        trailer_->applyProperties(gameSession_.trailerProperties());
    }
    // The lot comes before the rig, whose y is measured from the parked row or the bottom wall.
    layOutLot();
    if (!tractor_) return;
    if (gameSession_.state() == GameState::SETUP) {
        placeTractorX();
        resetTractorY();
    }
    // A rig that was scaled where it stands would otherwise be tested at its old size until it moves.
    for (auto* outline : {&tractor_->collisionBounds(), &tractor_->rearBounds(), &trailer_->collisionBounds()}) {
        outline->update(true);
    }
}

void GameSessionLayout::layOutLot() {
    resizeObstacleTrailers();
    if (std::isnan(farWallDistance_)) return;
    realignWalls();
    realignTickMarks();
}

void GameSessionLayout::resizeObstacleTrailers() {
    row_->resizeTrailers(pixelsPerFoot(), height_, dockHeight());
    row_->setSpaceWidth(row_->spaceWidth());
}

void GameSessionLayout::realignWalls() {
    // At scale 0.36 a lot of 100 feet takes 360 of 600 pixels and leaves 240: all above a back-in
    // lot, 120 on each side of another.
    const double spare = height_ - farWallDistance_ * pixelsPerFoot();
    if (isLot(Lot::BACK_IN)) {
        // The bottom wall is the dock, from the parked trailers' ends to the edge of the stage.
        topWall_->setY(spare);
        bottomWall_->setY(firstTrailer().trailerBottomY());
        bottomWall_->setHeight(height_ - bottomWall_->y());
    } else {
        topWall_->setY(spare / 2);
        bottomWall_->setY(height_ - topWall_->height() - topWall_->y());
        bottomWall_->setHeight(topWall_->height());
    }
    topWall_->setWidth(width_);
    bottomWall_->setWidth(width_);
    leftWall_->setHeight(height_);

    if (isLot(Lot::PARALLEL)) {
        // The row hangs on the bottom wall and the stripe on the row, so the wall must already be
        // in place.
        row_->alignTrailers(wholePixels(bottomWall_->y() - ROW_TO_CURB * pixelsPerFoot()));
        parallelParkingStripe_->setWidth(width_);
        parallelParkingStripe_->setY(firstTrailer().bounds().y - STRIPE_TO_ROW * pixelsPerFoot() -
                                     AppConstants::PARKING_LINE_WIDTH);
    }

    bottomWallFill_->setY(bottomWall_->y() + bottomWall_->height());
    // A forced scale can make the lot taller than the stage; the shading then shrinks to nothing
    // instead of getting a negative height.
    bottomWallFill_->setSize(width_, std::max(0.0, height_ - bottomWallFill_->y()));
    topWallFill_->setSize(width_, std::max(0.0, topWall_->y()));

    for (const auto& wall : {bottomWall_, topWall_, leftWall_}) wall->collisionBounds().update(true);
}

void GameSessionLayout::realignTickMarks() {
    const double distance = pixelsPerFoot() * AppConstants::TICK_DISTANCE;
    if (topWall_->visible()) topWall_->updateTickMarks(distance);
    if (leftWall_->visible()) leftWall_->updateTickMarks(distance);
    const bool marksBottomWall = bottomWall_->visible() && isLot(Lot::PULL_THROUGH);
    if (marksBottomWall) bottomWall_->updateTickMarks(distance);
    bottomWall_->setShowTickMarks(marksBottomWall);
}

void GameSessionLayout::resetTractorX() {
    takeStageSize();
    placeTractorX();
}

double GameSessionLayout::startReach(const TractorProperties& tractor, const TrailerProperties& trailer) {
    const double behindWheelbaseCenter =
        tractor.cabLength() + tractor.rearDriveLength() - (tractor.noseToSteer() + tractor.wheelBase() / 2);
    const double behindKingpin = trailer.trailerLength() - trailer.noseToKingpin();
    return behindWheelbaseCenter + behindKingpin;
}

void GameSessionLayout::placeTractorX() {
    // This x goes into recordings, and startStageWidth adds the reach back to recover the stage's
    // width, so a change to the formula changes how saved records are read.
    tractorStartX_ =
        width_ - graphicsScale_ * startReach(gameSession_.tractorProperties(), gameSession_.trailerProperties());
    tractor_->setX(tractorStartX_);
    trailer_->alignToTractor();
    hint_.setX(tractorStartX_ - 20);
}

void GameSessionLayout::resetTractorY() {
    tractor_->setY(0); // so that its height is always rounded alike
    const double rigWidth = tractor_->height();
    const double side = row_ && !isLot(Lot::PULL_THROUGH) ? firstTrailer().bounds().y - RIG_TO_ROW * pixelsPerFoot()
                                                          : bottomWall_->y() - RIG_TO_WALL * pixelsPerFoot();
    tractor_->setY(side - rigWidth / 2);
    trailer_->setY(tractor_->y());
    hint_.setY(tractor_->y() - 0.6 * rigWidth);
}

} // namespace quillane::app
