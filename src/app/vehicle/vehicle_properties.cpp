/*
 * Keeps a vehicle's driving limits and tells listeners when the maximum speed is set. Copying,
 * assignment and comparison are written out by hand and deal with the four values alone, so a
 * further limit has to be added to each of them.
 */
#include "app/vehicle/vehicle_properties.h"

#include "platform/runtime/strings.h"

namespace quillane::app {

VehicleProperties::VehicleProperties(double steeringStep, double speedStep, double maxSpeed, double steeringLimit)
    : maxSteeringAngle(steeringLimit), steeringIncrement(steeringStep), acceleration(speedStep), maxSpeed_(maxSpeed) {}

// Delegates to the ordinary constructor, so the event base starts afresh and does not take over
// the other object's listeners.
VehicleProperties::VehicleProperties(const VehicleProperties& other)
    : VehicleProperties(other.steeringIncrement, other.acceleration, other.maxSpeed_, other.maxSteeringAngle) {}

// The base is not assigned, so this object keeps its own listeners.
VehicleProperties& VehicleProperties::operator=(const VehicleProperties& other) {
    maxSteeringAngle = other.maxSteeringAngle;
    steeringIncrement = other.steeringIncrement;
    acceleration = other.acceleration;
    maxSpeed_ = other.maxSpeed_;
    return *this;
}

bool VehicleProperties::operator==(const VehicleProperties& other) const {
    return maxSteeringAngle == other.maxSteeringAngle && steeringIncrement == other.steeringIncrement &&
           acceleration == other.acceleration && maxSpeed_ == other.maxSpeed_;
}

void VehicleProperties::setMaxSpeed(double maxSpeed) {
    maxSpeed_ = maxSpeed;
    dispatch(VehicleEvent(VehicleEvent::MAX_SPEED_CHANGED));
}

std::string VehicleProperties::toString() const {
    return concat(maxSpeed_, ',', acceleration, ',', steeringIncrement, ',', maxSteeringAngle);
}

} // namespace quillane::app
