// A semi-trailer's colour and dimensions. A dimension is held and set in feet, and read multiplied by `unitScale`.
#pragma once

#include <string>

#include "platform/display/color.h"

namespace quillane::app {

class TrailerProperties {
public:
    static constexpr Color DEFAULT_COLOR = 0x666696;

    TrailerProperties() = default;
    explicit TrailerProperties(double trailerWidth, double trailerLength = 0, double trailerAxleSeparation = 0,
                               double noseToKingpin = 0, double kcraMin = 0, double kcraMax = 0,
                               Color color = DEFAULT_COLOR);

    bool operator==(const TrailerProperties&) const = default;

    double trailerWidth() const { return trailerWidth_ * unitScale; }
    void setTrailerWidth(double feet) { trailerWidth_ = feet; }
    double trailerLength() const { return trailerLength_ * unitScale; }
    void setTrailerLength(double feet) { trailerLength_ = feet; }
    double trailerAxleSeparation() const { return trailerAxleSeparation_ * unitScale; }
    void setTrailerAxleSeparation(double feet) { trailerAxleSeparation_ = feet; }
    double noseToKingpin() const { return noseToKingpin_ * unitScale; }
    void setNoseToKingpin(double feet) { noseToKingpin_ = feet; }
    /// The KCRA is the distance from the kingpin to the centre of the rear axle.
    double kcraMin() const { return kcraMin_ * unitScale; }
    void setKcraMin(double feet) { kcraMin_ = feet; }
    double kcraMax() const { return kcraMax_ * unitScale; }
    void setKcraMax(double feet) { kcraMax_ = feet; }
    /// Starts in the middle of its range, and is not held to it.
    double currentKCRA() const { return currentKCRA_ * unitScale; }
    void setCurrentKCRA(double feet) { currentKCRA_ = feet; }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// A copy with a `unitScale` of 1.
    TrailerProperties clone() const;
    /// For diagnostics.
    std::string toString() const;

    double unitScale = 1; // the reader's units in a foot

private:
    double trailerWidth_ = 0;
    double trailerLength_ = 0;
    double trailerAxleSeparation_ = 0;
    double noseToKingpin_ = 0;
    double kcraMin_ = 0;
    double kcraMax_ = 0;
    double currentKCRA_ = 0;
    Color color_ = DEFAULT_COLOR;
};

} // namespace quillane::app
