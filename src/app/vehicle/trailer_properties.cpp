/*
 * Fills, copies and prints the trailer's record, whose dimensions are kept in feet whatever its
 * scale.
 */
#include "app/vehicle/trailer_properties.h"

#include "platform/runtime/strings.h"

namespace quillane::app {

TrailerProperties::TrailerProperties(double trailerWidth, double trailerLength, double trailerAxleSeparation,
                                     double noseToKingpin, double kcraMin, double kcraMax, Color color)
    : trailerWidth_(trailerWidth),
      trailerLength_(trailerLength),
      trailerAxleSeparation_(trailerAxleSeparation),
      noseToKingpin_(noseToKingpin),
      kcraMin_(kcraMin),
      kcraMax_(kcraMax),
      currentKCRA_((kcraMax + kcraMin) / 2),
      color_(color) {}

// Copies the whole record instead of calling the constructor, which would put the current KCRA
// back to the middle of its range, such as 39 for 37 to 41.
TrailerProperties TrailerProperties::clone() const {
    TrailerProperties copy = *this;
    copy.unitScale = 1;
    return copy;
}

// Prints the stored feet, not the scaled values, and leaves out the current KCRA.
std::string TrailerProperties::toString() const {
    return concat(trailerWidth_, ',', trailerLength_, ',', trailerAxleSeparation_, ',', noseToKingpin_, ',', kcraMin_,
                  ',', kcraMax_, ',', color_);
}

} // namespace quillane::app
