#include "app/game_session.h"

#include "app/save.h"
#include "app/ui/arrow_key_diagram.h"
#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"

namespace quillane::app {

namespace {

constexpr double FACING_LEFT = -PI / 2;
constexpr double STEERING_INCREMENT = 0.01; // radians
constexpr double ACCELERATION = 0.015;      // drawing units a frame, gained in a step
constexpr double COLLISION_DOT_ALPHA = 0.85;

double steeringLimit(const TractorProperties& tractor) {
    const double driveTireRadius = tractor.minimumTurningDiameter() * 1.04 / 2;
    const double wheelBase = tractor.wheelBase();
    return std::asin(wheelBase / std::sqrt(driveTireRadius * driveTireRadius + wheelBase * wheelBase));
}

} // namespace

GameSession::GameSession(VehicleCollection& vehicleCollection)
    : vehicleCollection_(vehicleCollection),
      arrowKeyDiagram_(add<ArrowKeyDiagram>()),
      layout_(*this, *arrowKeyDiagram_),
      collisionDot_(std::make_shared<Image>(framework::AssetLoader::assets().getTexture("CollisionDot"))) {
    arrowKeyDiagram_->hide();
    collisionDot_->alignPivot();
    collisionDot_->setAlpha(COLLISION_DOT_ALPHA);
    listen(Event::ADDED_TO_STAGE, this, &GameSession::onAddedToStage);
}

void GameSession::onAddedToStage() {
    unlisten(Event::ADDED_TO_STAGE, this, &GameSession::onAddedToStage);
    layout_.makeWalls();
}

void GameSession::enableEvents() {
    mainStage().listen(Event::ENTER_FRAME, this, &GameSession::onFrame);
    if (tractor_) tractor_->enableEvents();
}

void GameSession::disableEvents() {
    mainStage().unlisten(Event::ENTER_FRAME, this, &GameSession::onFrame);
    if (tractor_) tractor_->disableEvents();
}

void GameSession::updateSize(int stageWidth, int stageHeight) {
    layout_.updateSize(stageWidth, stageHeight);
    fitToWindow();
}

void GameSession::fitToWindow() {
    const double width = mainStage().stageWidth(), height = mainStage().stageHeight();
    if (width <= 0 || height <= 0 || !scenario()) return; // a minimised window shows nothing anyway
    const auto [scale, origin] = layout_.placementOn(width, height);
    setScale(scale);
    setPosition(origin);
    const Rect lotStage{0, 0, static_cast<double>(layout_.stageWidth()), static_cast<double>(layout_.stageHeight())};
    setClipRect(lotStage); // nothing beyond the stage that the lot was laid out on

    const Rect window{-origin.x / scale, -origin.y / scale, width / scale, height / scale};
    change(ground_, {Rect{window.x, window.y, window.width, lotStage.y - window.y},
                     Rect{window.x, lotStage.bottom(), window.width, window.bottom() - lotStage.bottom()},
                     Rect{window.x, lotStage.y, lotStage.x - window.x, lotStage.height},
                     Rect{lotStage.right(), lotStage.y, window.right() - lotStage.right(), lotStage.height}});
}

void GameSession::paint(const Painter& painter) const {
    for (const Rect& ground : ground_) {
        if (!ground.isEmpty()) {
            painter.paint({.box = ground, .color = AppConstants::WALL_COLOR, .alpha = GameSessionLayout::WALL_ALPHA});
        }
    }
    Sprite::paint(painter);
}

void GameSession::setState(GameState state) {
    // Only a start that has broken off, having thrown, leaves them unmade.
    if (!tractor_ || !row_) throw IllegalOperationError("The driving scene has no rig or no lot to drive in");
    state_ = state;
    if (state == GameState::SETUP) {
        stopRecording();
        if (!replay_) endDrive();
    }
    reset();
    row_->setShowCheckboxes(state == GameState::SETUP);
    if (state == GameState::DRIVING) {
        // The lot stays as it is until the drive ends, so that a resize moves nothing against the rig, and its record
        // tells the stage that it was driven on.
        if (!replay_) {
            layout_.holdSize(layout_.stageWidth(), layout_.stageHeight(), layout_.dockHeight());
            // In pixels a step follows the lot's scale, which may have changed since the step was taken. The
            // recording begins with the speed.
            vehicleProps_->setMaxSpeed(speedOfStep(topSpeed_));
        }
        arrowKeyDiagram_->hide();
        tractor_->resetRecording();
        tractor_->startRecording();
    }
}

/// Lays the lot out on the window as it is now, if the drive was held on a stage of another size.
void GameSession::endDrive() {
    if (!layout_.isSizeHeld()) return;
    const int width = layout_.stageWidth(), height = layout_.stageHeight();
    layout_.releaseSize();
    if (layout_.stageWidth() != width || layout_.stageHeight() != height) {
        layout_.updateSize(layout_.stageWidth(), layout_.stageHeight());
    }
    fitToWindow();
}

void GameSession::setScenario(const IParkingScenario& scenario) {
    if (row_) row_->destroy();
    row_ = scenario.getObstacleTrailerCollection(*this);
    layout_.setScenario(scenario, *row_);
}

void GameSession::loadVehicle(const TractorProperties& tractorProperties, const TrailerProperties& trailerProperties) {
    tractorProps_ = tractorProperties;
    trailerProps_ = trailerProperties;
    tractorProps_.unitScale = trailerProps_.unitScale = GameSessionLayout::UNIT_SCALE;
    if (tractor_) {
        refreshProperties();
    } else {
        buildRig();
    }
    reset();
    vehicleCollection_.listen(VehicleSelectedEvent::VEHICLE_SELECTED, this, &GameSession::onVehicleSelected);
}

void GameSession::onVehicleSelected(const VehicleSelectedEvent& event) {
    loadVehicle(vehicleCollection_.allTractors().at(event.selectedIndex).clone(),
                vehicleCollection_.allTrailers().at(event.selectedIndex).clone());
}

void GameSession::buildRig() {
    // The acceleration is in pixels at this moment's scale, and is not rescaled with the lot.
    topSpeed_ = Save::topSpeed();
    vehicleProps_ = std::make_shared<VehicleProperties>(STEERING_INCREMENT, ACCELERATION * graphicsScale(),
                                                        speedOfStep(topSpeed_), steeringLimit(tractorProps_));
    tractor_ = add<Tractor>(vehicleProps_, tractorProps_);
    trailer_ = add<Trailer>(trailerProps_, *tractor_);
    layout_.setRig(*tractor_, *trailer_);
    trailer_->enableEvents();
    tractor_->setScale(graphicsScale());
    trailer_->setScale(graphicsScale());
}

void GameSession::refreshProperties() {
    tractor_->applyProperties(tractorProps_);
    trailer_->applyProperties(trailerProps_);
    vehicleProps_->maxSteeringAngle = steeringLimit(tractorProps_);
}

void GameSession::reset() {
    tractor_->stop();
    tractor_->centerWheels();
    tractor_->setRotation(FACING_LEFT);
    trailer_->setRotation(FACING_LEFT);
    trailer_->applyProperties(trailerProps_);
    layout_.resetTractorY();
    layout_.resetTractorX();
    trailer_->reset();

    collisionAmnesty_ = AppConstants::COLLISION_AMNESTY_DURATION;
    collisionDot_->removeFromParent();
    enableEvents();
    addChild(tractor_);
    addChild(trailer_);
    for (auto* outline : rigOutlines()) outline->update(true);
}

double GameSession::maxSpeed() const {
    return AppConstants::MAX_SPEED * graphicsScale() * GameSessionLayout::UNIT_SCALE;
}

/// A replay runs at the speeds that it recorded, and the step waits for the next drive.
void GameSession::setTopSpeed(int step) {
    topSpeed_ = step;
    if (vehicleProps_ && !replay_) vehicleProps_->setMaxSpeed(speedOfStep(step));
}

double GameSession::speedOfStep(int step) const {
    return step * AppConstants::TOP_SPEED_STEP * maxSpeed();
}

std::array<framework::AdvancedCollisionBounds*, 3> GameSession::rigOutlines() const {
    return {&tractor_->collisionBounds(), &tractor_->rearBounds(), &trailer_->collisionBounds()};
}

void GameSession::onFrame() {
    if (collisionAmnesty_ > 0) {
        // A pause must not bring the first test forward in the replay.
        if (replayState() != ReplayState::PAUSED) --collisionAmnesty_;
        return;
    }
    if (!tractor_ || !row_ || (IS_MOBILE && state_ == GameState::SETUP && !replay_)) return;
    if (const auto point = checkForCollisions()) collisionOccured(*point);
}

std::optional<Point> GameSession::checkForCollisions() {
    // Not the drive tyres, which lie under the trailer.
    if (const auto point = tractor_->collisionBounds().checkCollision(trailer_->collisionBounds())) return point;
    if (const auto point = checkCollision(*layout_.topWall())) return point;
    if (const auto point = checkCollision(*layout_.leftWall())) return point;

    if (scenario()->scenarioType() != ParkingScenarioType::PULL_THROUGH) {
        stopAtDock();
    } else if (const auto point = checkCollision(*layout_.bottomWall())) {
        return point;
    }

    for (const auto& parked : row_->obstacleTrailers()) {
        if (parked->x() > layout_.stageWidth()) break;
        if (const auto point = checkCollision(*parked)) return point;
    }
    return std::nullopt;
}

std::optional<Point> GameSession::checkCollision(ICollider& obstacle) const {
    for (auto* outline : rigOutlines()) {
        if (const auto point = outline->checkCollision(obstacle.collisionBounds())) return point;
    }
    return std::nullopt;
}

/// Touching the dock or the curb with the leading end of the rig is no collision.
void GameSession::stopAtDock() {
    const double speed = tractor_->currentSpeed();
    auto& leadingEnd = speed < 0 ? trailer_->collisionBounds() : tractor_->collisionBounds();
    if (speed == 0 || !leadingEnd.checkCollision(layout_.bottomWall()->collisionBounds())) return;
    // A stop is logged as a speed of 0, which leaves a replay's cruise control on and lets it creep ahead of the drive.
    // Decelerating first changes nothing here, and switches it off there.
    if (tractor_->isCruising()) tractor_->decelerate();
    tractor_->stop();
}

void GameSession::collisionOccured(Point contact) {
    CollisionEvent event(CollisionEvent::HIT_OBSTACLE, true);
    event.pointOfCollision = contact;
    dispatch(event);

    addChild(collisionDot_);
    collisionDot_->setPosition(contact);
    tractor_->stop();
    stopRecording();
    disableEvents();
}

std::optional<Point> GameSession::contact() const {
    if (!collisionDot_->parent()) return std::nullopt;
    return collisionDot_->position();
}

void GameSession::stopRecording() {
    if (tractor_) tractor_->stopRecording();
}

} // namespace quillane::app
