// The cut to whole pixels by which the lot is laid out.
#pragma once

#include "platform/runtime/number.h"

namespace quillane::app {

/// Towards zero. A length that is whole but for the rounding of scales and transforms counts as whole: losing a pixel
/// to that would move an obstacle, and with it the end of a replay.
inline int wholePixels(double length) {
    constexpr double ROUNDING = 1e-9;
    return toInt(length + std::copysign(ROUNDING, length));
}

} // namespace quillane::app
