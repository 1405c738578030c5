/*
 * Classifies the device by the shape of its window and the diagonal of its screen.
 */
#include "shared/utils/device.h"

#include "platform/runtime/runtime.h"

namespace quillane::shared {

bool Device::isIpadAspectRatio() {
    constexpr double IPAD_ASPECT_RATIO = 0.75, TOLERANCE = 0.05;
    const double width = nativeWindow().width(), height = nativeWindow().height();
    // Dividing the shorter side by the longer makes orientation irrelevant: 768 by 1024 gives 0.75
    // either way and passes, while 1080 by 1920 gives 0.5625 and fails.
    return std::min(width, height) / std::max(width, height) > IPAD_ASPECT_RATIO - TOLERANCE;
}

ScreenSize Device::getScreenSize() {
    const Size inches = host().windowSystem.screen().inches;
    const double diagonal = std::sqrt(inches.width * inches.width + inches.height * inches.height);
    // Both limits belong to MEDIUM: exactly 6 and exactly 8.5 inches.
    return diagonal > 8.5 ? ScreenSize::LARGE : diagonal >= 6 ? ScreenSize::MEDIUM : ScreenSize::SMALL;
}

} // namespace quillane::shared
