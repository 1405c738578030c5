// The motion model of a driven vehicle. In each frame its front point moves in the direction of the steer tyres and its
// rear point in that of the body, and the body is put between the two.
//
// Speeds are in stage pixels a frame, positive forwards. At a rotation of 0 the nose points up; a positive steer angle
// turns right. Replays hold nothing but calls of these operations, so any change to the arithmetic changes their paths.
#pragma once

#include <memory>
#include <vector>

#include "app/vehicle/vehicle_geometry.h"
#include "app/vehicle/vehicle_properties.h"
#include "framework/display/event_sprite.h"
#include "platform/display/animator.h"

namespace quillane::app {

class AbstractVehicle : public framework::EventSprite, public IAnimatable {
public:
    void turnOneTickLeft() { turn(-1); }
    void turnOneTickRight() { turn(1); }
    /// By that many steering increments.
    virtual void turn(double scale);
    /// Straightens the wheels a little, the more the faster it moves. Every move ends with it.
    virtual void reduceTurn();
    /// By one increment towards a share, -1 to 1, of the steering limit.
    virtual void turnTowards(double value);
    /// At once to a share, -1 to 1, of the steering limit.
    virtual void setTurnPercentage(double value);
    virtual void centerWheels();
    double steerAngle() const { return steerTires_.front()->rotation(); }

    /// Each of these four turns the cruise control off.
    virtual void accelerate(double scale = 1);
    virtual void decelerate();
    virtual void reverse(double scale = 1);
    void stop();

    /// Has the cruise control work towards a share, -1 to 1, of the top speed.
    virtual void setSpeedPercentage(double value);
    double speedPercentage() const { return speed_ / properties_->maxSpeed(); }
    bool isCruising() const { return cruiseControl_; }

    /// Throws an ArgumentError for a speed beyond the top speed.
    virtual void setCurrentSpeed(double value);
    double currentSpeed() const { return speed_; }

    VehicleProperties& vehicleProperties() const { return *properties_; }

    /// It moves only while it is on the clock.
    void enableEvents() override;
    void disableEvents() override;
    void advanceFrame(double seconds) override;

protected:
    /// The properties stay shared with the caller, whose changes take effect at once.
    AbstractVehicle(std::shared_ptr<VehicleProperties> properties, double frontAxleY, double rearAxleY, double offset);

    std::shared_ptr<VehicleProperties> properties_;
    /// A subclass adds at least one steer tyre. Their rotation is the steer angle.
    std::vector<std::shared_ptr<Block>> steerTires_;
    std::vector<std::shared_ptr<Block>> rearTires_;
    /// The two points that move lie `offset_` behind the axles. A subclass puts its pivot midway between them.
    double frontAxleY_;
    double rearAxleY_;
    double offset_;
    double speed_ = 0;
    double speedDecay_ = 0.97;

private:
    void setSteerAngle(double angle);
    void move();

    double targetSpeed_ = NOT_A_NUMBER;
    bool cruiseControl_ = false;
};

} // namespace quillane::app
