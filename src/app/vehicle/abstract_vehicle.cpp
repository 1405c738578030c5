/*
 * Driving calls change the speed and the steer angle, and advanceFrame turns these into movement
 * once a frame: it limits the speed, lets the cruise control adjust it, moves the body and then
 * straightens the wheels. The steer angle has no field of its own but is the rotation of the steer
 * tyres.
 */
#include "app/vehicle/abstract_vehicle.h"

#include "app/frame_rank.h"
#include "platform/display/engine.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

constexpr double SELF_CENTERING = 0.03; // the share of the steer angle lost in a frame at top speed

double limited(double value, double limit) {
    return std::min(std::max(value, -limit), limit);
}

/// Moves by at most `step`, and never past the target.
double approach(double value, double target, double step) {
    if (value < target) return std::min(value + step, target);
    if (value > target) return std::max(value - step, target);
    return value;
}

} // namespace

AbstractVehicle::AbstractVehicle(std::shared_ptr<VehicleProperties> properties, double frontAxleY, double rearAxleY,
                                 double offset)
    : properties_(std::move(properties)), frontAxleY_(frontAxleY), rearAxleY_(rearAxleY), offset_(offset) {}

void AbstractVehicle::setSteerAngle(double angle) {
    for (const auto& tire : steerTires_) tire->setRotation(angle);
}

void AbstractVehicle::turn(double scale) {
    setSteerAngle(limited(steerAngle() + properties_->steeringIncrement * scale, properties_->maxSteeringAngle));
}

void AbstractVehicle::reduceTurn() {
    // A vehicle at rest keeps its steer angle. At half the top speed a frame takes off 0.03 * 0.5
    // = 1.5 percent, so 20 degrees become 19.7.
    if (speed_ != 0) setSteerAngle(steerAngle() * (1 - SELF_CENTERING * std::abs(speed_) / properties_->maxSpeed()));
}

void AbstractVehicle::turnTowards(double value) {
    const double target = limited(value, 1) * properties_->maxSteeringAngle;
    setSteerAngle(approach(steerAngle(), target, properties_->steeringIncrement));
}

void AbstractVehicle::setTurnPercentage(double value) {
    setSteerAngle(properties_->maxSteeringAngle * limited(value, 1));
}

void AbstractVehicle::centerWheels() {
    setSteerAngle(0);
}

void AbstractVehicle::accelerate(double scale) {
    speed_ = std::min(properties_->maxSpeed(), speed_ + properties_->acceleration * scale);
    cruiseControl_ = false;
}

void AbstractVehicle::decelerate() {
    speed_ *= speedDecay_;
    // Decay alone would only creep towards 0. With an acceleration of 0.1, any speed below 0.025
    // in either direction becomes a full stop.
    if (std::abs(speed_) < properties_->acceleration / 4) speed_ = 0;
    cruiseControl_ = false;
}

void AbstractVehicle::reverse(double scale) {
    // Braking comes on top of the reverse step: at speed 1 and acceleration 0.1, one call gives
    // 0.97 - 0.1 = 0.87.
    if (speed_ > 0) decelerate();
    speed_ = std::max(-properties_->maxSpeed(), speed_ - properties_->acceleration * scale);
    cruiseControl_ = false;
}

void AbstractVehicle::stop() {
    setCurrentSpeed(0);
    cruiseControl_ = false;
}

void AbstractVehicle::setSpeedPercentage(double value) {
    targetSpeed_ = limited(properties_->maxSpeed() * value, properties_->maxSpeed());
    cruiseControl_ = true;
}

void AbstractVehicle::setCurrentSpeed(double value) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(value) <= properties_->maxSpeed())) {
        throw ArgumentError("AbstractVehicle error: Speed is outside of valid range!");
    }
    speed_ = value;
}

void AbstractVehicle::enableEvents() {
    animationClock().add(this, FrameRank::TRACTOR);
}

void AbstractVehicle::disableEvents() {
    animationClock().remove(this);
}

void AbstractVehicle::advanceFrame(double) {
    // The properties are shared, so the top speed may have dropped since the speed was set.
    speed_ = limited(speed_, properties_->maxSpeed());
    if (cruiseControl_) speed_ = approach(speed_, targetSpeed_, properties_->acceleration);
    if (speed_ == 0) return;
    move();
    reduceTurn();
}

void AbstractVehicle::move() {
    const auto moved = [this](double axleY, double direction) {
        return inScene(*this, {0, axleY + offset_}) + Point{speed_ * std::cos(direction), speed_ * std::sin(direction)};
    };
    // Cosine and sine measure from the x axis, so a quarter turn is taken off: at rotation 0 and
    // speed 2 the rear point moves by (0, -2), which is up.
    const double heading = rotation() - PI / 2;
    // Both points are worked out from the old position before placeBetween changes it.
    placeBetween(*this, moved(frontAxleY_, heading + steerAngle()), moved(rearAxleY_, heading));
}

} // namespace quillane::app
