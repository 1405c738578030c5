/*
 * Control operations go through the overrides here: each passes its entry to `log` and then lets
 * AbstractVehicle act. `advanceFrame` measures the standstill and may stop the recording, and
 * `log` starts it again. `pausedDueToInactivity_` tells such a pause from a stop by
 * `stopRecording`, after which no operation may restart the recording.
 */
#include "app/recording/recordable_vehicle.h"

#include "framework/edition.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::app {

using Action = RecordableVehicleAction;

RecordableVehicle::RecordableVehicle(std::shared_ptr<VehicleProperties> properties, double frontAxleY, double rearAxleY,
                                     double offset, double maxStandbySeconds)
    : AbstractVehicle(std::move(properties), frontAxleY, rearAxleY, offset), maxStandbySeconds_(maxStandbySeconds) {}

void RecordableVehicle::resetRecording() {
    // With the flag left set, the next operation would start the new recording without a call of
    // `startRecording`.
    recording_ = std::make_unique<VehicleRecording>(properties_);
    pausedDueToInactivity_ = false;
}

void RecordableVehicle::startRecording() {
    if (!recording_) throw IllegalOperationError("Error: No recording to start! Call resetRecording first");
    runRecording();
    logMaxSpeed();
    properties_->listen(VehicleEvent::MAX_SPEED_CHANGED, this, &RecordableVehicle::logMaxSpeed);
}

void RecordableVehicle::runRecording() {
    recording_->startRecording();
    // Without this, a vehicle that is only steered while it stands would be paused again in the
    // next frame, since its old standstill is already over the limit.
    timeStationary_ = 0;
    pausedDueToInactivity_ = false;
}

void RecordableVehicle::stopRecording() {
    if (!recording_) return;
    recording_->stopRecording();
    pausedDueToInactivity_ = false;
    properties_->unlisten(VehicleEvent::MAX_SPEED_CHANGED, this, &RecordableVehicle::logMaxSpeed);
}

void RecordableVehicle::advanceFrame(double seconds) {
    AbstractVehicle::advanceFrame(seconds);
    // The base class has already moved the vehicle, so this is the speed after the frame. The
    // limit itself does not pause yet: at 2 seconds and frames of 0.5, the fifth standing frame
    // does, with 2.5.
    timeStationary_ = speed_ == 0 ? timeStationary_ + seconds : 0;
    if (recording_ && recording_->isRecording() && timeStationary_ > maxStandbySeconds_) {
        trace("Pausing due to inactivity!");
        pausedDueToInactivity_ = true;
        recording_->stopRecording();
    }
}

void RecordableVehicle::log(Action action, double value) {
    // Resumes first, so that the operation that ends the pause is itself logged in a running
    // recording.
    if (pausedDueToInactivity_) runRecording();
    if (recording_) recording_->addAction(action, value);
}

void RecordableVehicle::logMaxSpeed() {
    log(Action::MAX_SPEED, properties_->maxSpeed());
}

void RecordableVehicle::turn(double scale) {
    log(Action::TURN, scale);
    AbstractVehicle::turn(scale);
}

void RecordableVehicle::reduceTurn() {
    log(Action::REDUCE_TURN);
    AbstractVehicle::reduceTurn();
}

void RecordableVehicle::turnTowards(double value) {
    log(Action::TURN_TOWARDS, value);
    AbstractVehicle::turnTowards(value);
}

void RecordableVehicle::setTurnPercentage(double value) {
    // The sliders call this and `decelerate` in every frame, also while nobody touches them.
    if (IS_MOBILE && value == 0 && steerAngle() == 0) return;
    log(Action::TURN_PERCENTAGE, value);
    AbstractVehicle::setTurnPercentage(value);
}

void RecordableVehicle::accelerate(double scale) {
    log(Action::ACCELERATE, scale);
    AbstractVehicle::accelerate(scale);
}

void RecordableVehicle::decelerate() {
    // Returning before `log` matters, as an idle slider would otherwise end every pause in the
    // next frame.
    if (IS_MOBILE && speed_ == 0) return;
    // A replayed `reverse` decelerates again by itself.
    if (!isWithinReverse_) log(Action::DECELERATE);
    AbstractVehicle::decelerate();
}

void RecordableVehicle::reverse(double scale) {
    log(Action::REVERSE, scale);
    // When the base class calls the virtual `decelerate`, the call lands in the override above,
    // which must not log a second entry.
    isWithinReverse_ = true;
    AbstractVehicle::reverse(scale);
    isWithinReverse_ = false;
}

void RecordableVehicle::setSpeedPercentage(double value) {
    log(Action::SPEED_PERCENTAGE, value);
    AbstractVehicle::setSpeedPercentage(value);
}

void RecordableVehicle::centerWheels() {
    log(Action::CENTER_WHEELS);
    AbstractVehicle::centerWheels();
}

void RecordableVehicle::setCurrentSpeed(double value) {
    log(Action::CURRENT_SPEED, value);
    AbstractVehicle::setCurrentSpeed(value);
}

} // namespace quillane::app
