/*
 * Formats durations by reducing them to one whole number first and then splitting that with
 * division and remainder.
 */
#include "framework/util/time_utils.h"

#include "platform/runtime/strings.h"

namespace quillane::framework {

namespace {

std::string twoDigits(int value) {
    return concat(value < 10 ? "0" : "", value);
}

} // namespace

std::string TimeUtils::getHHMMStringFromHours(double hours) {
    return getHHMMStringFromMinutes(hours * MINUTES_PER_HOUR);
}

std::string TimeUtils::getHHMMStringFromMinutes(double minutes) {
    const int whole = toInt(std::abs(minutes));
    return concat(minutes < 0 ? "-" : "", twoDigits(whole / MINUTES_PER_HOUR), ":",
                  twoDigits(whole % MINUTES_PER_HOUR));
}

std::string TimeUtils::getMMSSStringFromFrames(int frames, int frameRate) {
    // Rounding once, in tenths, lets the carry reach the minutes: 3599 frames at 60 per second are
    // 599.83 tenths, so 600, and give "01:00.0".
    const int tenths = roundToInt(10.0 * frames / frameRate);
    const int seconds = tenths / 10;
    return concat(twoDigits(seconds / SECONDS_PER_MINUTE), ":", twoDigits(seconds % SECONDS_PER_MINUTE), ".",
                  tenths % 10);
}

} // namespace quillane::framework
