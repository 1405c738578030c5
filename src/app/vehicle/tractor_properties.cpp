/*
 * Fills and copies the tractor's record. The dimensions stay in feet throughout, and just the
 * public scale decides what the getters return.
 */
#include "app/vehicle/tractor_properties.h"

#include <utility>

#include "framework/edition.h"

namespace quillane::app {

// The scale stays 1 and the record is not a fixed preset until someone sets those fields.
TractorProperties::TractorProperties(std::optional<std::string> tractorName, Color color, double cabWidth,
                                     double cabLength, double noseToSteer, double tireDiameter, double wheelBase,
                                     double rearDriveLength, double rearDriveWidth, double driveAxleSeparation,
                                     double dualTireWidth, double minimumTurningDiameter)
    : name(std::move(tractorName)),
      cabColor(color),
      cabWidth_(cabWidth),
      cabLength_(cabLength),
      noseToSteer_(noseToSteer),
      tireDiameter_(tireDiameter),
      wheelBase_(wheelBase),
      rearDriveLength_(rearDriveLength),
      rearDriveWidth_(rearDriveWidth),
      driveAxleSeparation_(driveAxleSeparation),
      dualTireWidth_(dualTireWidth),
      minimumTurningDiameter_(minimumTurningDiameter) {}

// The stored feet are copied as they are: 8.5 at a scale of 10 reads as 85 here and as 8.5 from
// the copy. Equality includes the scale, so those two records compare as different.
TractorProperties TractorProperties::clone() const {
    TractorProperties copy = *this;
    copy.unitScale = 1;
    copy.isFixedPreset = IS_MOBILE && isFixedPreset;
    return copy;
}

} // namespace quillane::app
