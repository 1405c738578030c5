// A vehicle that logs every control operation before it applies it, and every change of its top speed. When it has
// stood still for a while its recording pauses, and the next operation resumes it, so that a replay has no long waits.
#pragma once

#include <memory>

#include "app/recording/vehicle_recording.h"
#include "app/vehicle/abstract_vehicle.h"

namespace quillane::app {

class RecordableVehicle : public AbstractVehicle {
public:
    /// Replaces the recording by an empty, stopped one.
    void resetRecording();
    /// The first entry is the top speed. Throws an IllegalOperationError before the first `resetRecording`.
    void startRecording();
    void stopRecording();
    /// Null until the first `resetRecording`, and good until the next.
    const VehicleRecording* recording() const { return recording_.get(); }

    void advanceFrame(double seconds) override;

    void turn(double scale) override;
    void reduceTurn() override;
    void turnTowards(double value) override;
    void setTurnPercentage(double value) override;
    void accelerate(double scale = 1) override;
    void decelerate() override;
    void reverse(double scale = 1) override;
    void setSpeedPercentage(double value) override;
    void centerWheels() override;
    void setCurrentSpeed(double value) override;

protected:
    RecordableVehicle(std::shared_ptr<VehicleProperties> properties, double frontAxleY, double rearAxleY, double offset,
                      double maxStandbySeconds = 2);

private:
    void log(RecordableVehicleAction action, double value = 0);
    void logMaxSpeed();
    void runRecording();

    double maxStandbySeconds_;
    std::unique_ptr<VehicleRecording> recording_;
    double timeStationary_ = 0; // seconds
    bool pausedDueToInactivity_ = false;
    bool isWithinReverse_ = false;
};

} // namespace quillane::app
