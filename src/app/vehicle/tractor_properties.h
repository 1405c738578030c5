// A tractor's name, colour and dimensions. A dimension is held and set in feet, and read multiplied by `unitScale`.
#pragma once

#include <optional>
#include <string>

#include "platform/display/color.h"

namespace quillane::app {

class TractorProperties {
public:
    TractorProperties() = default;
    explicit TractorProperties(std::optional<std::string> tractorName, Color color = 0, double cabWidth = 0,
                               double cabLength = 0, double noseToSteer = 0, double tireDiameter = 0,
                               double wheelBase = 0, double rearDriveLength = 0, double rearDriveWidth = 0,
                               double driveAxleSeparation = 0, double dualTireWidth = 0,
                               double minimumTurningDiameter = 0);

    bool operator==(const TractorProperties&) const = default;

    /// Also the width of the whole tractor.
    double cabWidth() const { return cabWidth_ * unitScale; }
    void setCabWidth(double feet) { cabWidth_ = feet; }
    double cabLength() const { return cabLength_ * unitScale; }
    void setCabLength(double feet) { cabLength_ = feet; }
    /// From the front of the tractor to the steer axle.
    double noseToSteer() const { return noseToSteer_ * unitScale; }
    void setNoseToSteer(double feet) { noseToSteer_ = feet; }
    double tireDiameter() const { return tireDiameter_ * unitScale; }
    void setTireDiameter(double feet) { tireDiameter_ = feet; }
    /// From the steer axle to the centre between the two drive axles.
    double wheelBase() const { return wheelBase_ * unitScale; }
    void setWheelBase(double feet) { wheelBase_ = feet; }
    /// The rear drive is the frame behind the cab.
    double rearDriveLength() const { return rearDriveLength_ * unitScale; }
    void setRearDriveLength(double feet) { rearDriveLength_ = feet; }
    double rearDriveWidth() const { return rearDriveWidth_ * unitScale; }
    void setRearDriveWidth(double feet) { rearDriveWidth_ = feet; }
    double driveAxleSeparation() const { return driveAxleSeparation_ * unitScale; }
    void setDriveAxleSeparation(double feet) { driveAxleSeparation_ = feet; }
    /// Of a drive tyre; a steer tyre is half as wide.
    double dualTireWidth() const { return dualTireWidth_ * unitScale; }
    void setDualTireWidth(double feet) { dualTireWidth_ = feet; }
    double minimumTurningDiameter() const { return minimumTurningDiameter_ * unitScale; }
    void setMinimumTurningDiameter(double feet) { minimumTurningDiameter_ = feet; }

    /// A copy with a `unitScale` of 1. Only in the mobile edition does it keep `isFixedPreset`.
    TractorProperties clone() const;
    std::string toString() const { return name.value_or(""); }

    std::optional<std::string> name;
    Color cabColor = 0;
    bool isFixedPreset = false;
    double unitScale = 1; // the reader's units in a foot

private:
    double cabWidth_ = 0;
    double cabLength_ = 0;
    double noseToSteer_ = 0;
    double tireDiameter_ = 0;
    double wheelBase_ = 0;
    double rearDriveLength_ = 0;
    double rearDriveWidth_ = 0;
    double driveAxleSeparation_ = 0;
    double dualTireWidth_ = 0;
    double minimumTurningDiameter_ = 0;
};

} // namespace quillane::app
