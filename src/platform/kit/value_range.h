// A value between two bounds: the model of sliders and progress bars.
#pragma once

#include <algorithm>
#include <cmath>

namespace quillane::kit {

struct ValueRange {
    /// The nearest value within the bounds; for NaN, the minimum.
    double limit(double wanted) const {
        return std::isnan(wanted) ? minimum : std::max(minimum, std::min(wanted, maximum));
    }

    /// How far the value has come, from 0 to 1. In a range of no length, 0.
    double share() const { return maximum > minimum ? (limit(value) - minimum) / (maximum - minimum) : 0; }

    double minimum = 0;
    double maximum = 1;
    double value = 0;
};

} // namespace quillane::kit
