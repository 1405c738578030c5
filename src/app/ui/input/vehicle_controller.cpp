/*
 * Turns held-key flags into vehicle operations, one batch per clock frame. Nothing moves until
 * init has stored the vehicle and stage. From then on setState joins the animation clock for a
 * drive and leaves it for any other state, so advanceFrame runs only while driving.
 */
#include "app/ui/input/vehicle_controller.h"

#include "app/frame_rank.h"
#include "platform/display/engine.h"

namespace quillane::app {

void VehicleController::init(AbstractVehicle& vehicle, Stage& stage) {
    vehicle_ = &vehicle;
    stage_ = &stage;
    gameStateController_.addToggleable(*this);
    setState(GameState::SETUP);
}

void VehicleController::setState(GameState state) {
    if (state == GameState::DRIVING) {
        animationClock().add(this, FrameRank::DRIVING_CONTROLS);
        setStateDriving();
    } else {
        animationClock().remove(this);
        // A key still held when the drive ends would otherwise act in the first frame of the next
        // one.
        holdingUp_ = holdingDown_ = holdingLeft_ = holdingRight_ = false;
        setStateSetup();
    }
}

void VehicleController::advanceFrame(double) {
    if (!isEnabled_) return;
    if (holdingLeft_) vehicle_->turnOneTickLeft();
    if (holdingRight_) vehicle_->turnOneTickRight();

    // Up wins over down, while left and right held together both turn. Against the current motion
    // a key stops the vehicle; with neither held it coasts down.
    const double speed = vehicle_->currentSpeed();
    if (holdingUp_) {
        speed < 0 ? stopDead(holdingUp_) : vehicle_->accelerate();
    } else if (holdingDown_) {
        speed > 0 ? stopDead(holdingDown_) : vehicle_->reverse();
    } else if (speed != 0) {
        vehicle_->decelerate();
    }
}

/// The key that brakes has to go down again before it drives.
void VehicleController::stopDead(bool& holding) {
    vehicle_->setCurrentSpeed(0);
    holding = false;
}

void VehicleController::exitSetupState() {
    if (gameStateController_.state() == GameState::SETUP) gameStateController_.toggleState();
}

void VehicleController::adjustMaxSpeed(double percentage) {
    SettingsChangedEvent event(SettingsChangedEvent::TOP_SPEED, true);
    // Turns a share into a stepper step: 0.55 gives 55 / 11 = 5, and 1.0 gives 9.09, rounded to 9.
    event.value = roundToInt(percentage * 100 / 11);
    dispatch(event);
}

} // namespace quillane::app
