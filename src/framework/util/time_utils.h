// Conversions between units of time, and durations as text.
#pragma once

#include <string>

namespace quillane::framework {

struct TimeUtils final {
    TimeUtils() = delete;

    static constexpr int MILLISECONDS_PER_SECOND = 1000;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int HOURS_PER_DAY = 24;

    static constexpr double millisecondsToHours(double milliseconds) {
        return milliseconds / (MILLISECONDS_PER_SECOND * SECONDS_PER_MINUTE * MINUTES_PER_HOUR);
    }
    static constexpr double secondsToHours(double seconds) { return seconds / (SECONDS_PER_MINUTE * MINUTES_PER_HOUR); }
    static constexpr double hoursToSeconds(double hours) { return hours * MINUTES_PER_HOUR * SECONDS_PER_MINUTE; }

    /// "02:05" or "-00:30"; a part of a minute is dropped.
    static std::string getHHMMStringFromHours(double hours);
    static std::string getHHMMStringFromMinutes(double minutes);

    /// "01:07.5", to the nearest tenth of a second.
    static std::string getMMSSStringFromFrames(int frames, int frameRate);
};

} // namespace quillane::framework
