/*
 * Accepts a tractor or trailer record only if its scale and its dimensions in feet are above zero
 * and at most 10,000, so one missing dimension left at zero rejects the whole record.
 */
#include "app/vehicle/dimension_check.h"

#include <algorithm>

namespace quillane::app {

bool areLengths(std::initializer_list<double> lengths) {
    constexpr double MAX_FEET = 10'000;
    return std::all_of(lengths.begin(), lengths.end(), [](double feet) { return feet > 0 && feet <= MAX_FEET; });
}

bool isUsable(const TractorProperties& stored) {
    // The getters multiply by `unitScale`, so the limits are checked on a clone whose scale is 1:
    // 8.5 feet at a scale of 10 would read as 85. The scale itself is taken from the original.
    const TractorProperties feet = stored.clone();
    return areLengths({stored.unitScale, feet.cabWidth(), feet.cabLength(), feet.noseToSteer(), feet.tireDiameter(),
                       feet.wheelBase(), feet.rearDriveLength(), feet.rearDriveWidth(), feet.driveAxleSeparation(),
                       feet.dualTireWidth(), feet.minimumTurningDiameter()});
}

bool isUsable(const TrailerProperties& stored) {
    const TrailerProperties feet = stored.clone();
    return areLengths({stored.unitScale, feet.trailerWidth(), feet.trailerLength(), feet.trailerAxleSeparation(),
                       feet.noseToKingpin(), feet.kcraMin(), feet.kcraMax(), feet.currentKCRA()});
}

} // namespace quillane::app
