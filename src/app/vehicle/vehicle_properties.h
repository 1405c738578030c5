// The four limits within which a vehicle drives. Copying or assigning takes the values alone, and sends no event.
#pragma once

#include <string>

#include "app/vehicle/vehicle_event.h"
#include "platform/runtime/event_dispatcher.h"
#include "platform/runtime/number.h"

namespace quillane::app {

class VehicleProperties : public EventDispatcher {
public:
    explicit VehicleProperties(double steeringStep = 1, double speedStep = 1, double maxSpeed = 1,
                               double steeringLimit = 0.4 * PI);
    VehicleProperties(const VehicleProperties& other);
    VehicleProperties& operator=(const VehicleProperties& other);

    bool operator==(const VehicleProperties& other) const;

    /// Pixels a frame, either way.
    double maxSpeed() const { return maxSpeed_; }
    /// Sends VehicleEvent::MAX_SPEED_CHANGED, even for the same value.
    void setMaxSpeed(double maxSpeed);

    VehicleProperties clone() const { return *this; }
    std::string toString() const;

    double maxSteeringAngle;  // radians, either way
    double steeringIncrement; // radians a step
    double acceleration;      // pixels a frame, gained in a step

private:
    double maxSpeed_;
};

} // namespace quillane::app
