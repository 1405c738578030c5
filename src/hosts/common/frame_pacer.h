// Tells a host how many frames to run each time it wakes, so that they average sixty a second whatever the display's
// rate. The program's time may stray from the clock's by almost a frame, and that play absorbs the jitter of waking.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/runtime/number.h"
#include "platform/runtime/scheduler.h"

namespace quillane::hosts {

class FramePacer {
public:
    /// After a longer stall the rest of the lost time is given up.
    static constexpr int MAX_FRAMES_IN_A_ROW = 4;

    /// All times are seconds on one steady clock.
    explicit FramePacer(double now) : lastWaking_(now) {}

    /// Counts a waking, and the frames that it returns as run.
    int framesDue(double now) {
        const double elapsed = std::max(0.0, now - lastWaking_) * FRAMES_PER_SECOND;
        lastWaking_ = now;
        owed_ += elapsed;
        period_ += (std::min<double>(elapsed, MAX_FRAMES_IN_A_ROW) - period_) * SMOOTHING;
        ++wakingsSinceFrame_;

        // What evenly spaced wakings would ask for, as far as the clock allows it.
        const bool isNearestToFrame = (wakingsSinceFrame_ + 0.5) * period_ >= 1;
        const int even = isNearestToFrame ? std::max(1, roundToInt(period_)) : 0;
        const int count = std::clamp(even, toInt(std::ceil(owed_ - PLAY)), toInt(std::floor(owed_ + PLAY)));
        if (count <= 0) return 0;

        wakingsSinceFrame_ = 0;
        owed_ = count > MAX_FRAMES_IN_A_ROW ? 0 : owed_ - count;
        return std::min(count, MAX_FRAMES_IN_A_ROW);
    }

    /// When a host that chooses its own wakings should wake next.
    double nextFrameTime() const { return lastWaking_ + (1 - owed_) * SECONDS_PER_FRAME; }

private:
    static constexpr double PLAY = 0.9; // frames
    static constexpr double SMOOTHING = 0.1;

    double lastWaking_;
    double owed_ = 0;   // frames by which the program is behind the clock
    double period_ = 1; // the usual time between wakings, in frames
    int wakingsSinceFrame_ = 0;
};

} // namespace quillane::hosts
