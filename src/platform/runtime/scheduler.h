// Calls that wait for a number of frames. All time in the program is counted in frames, never read from a clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/runtime/object.h"

namespace quillane::inline runtime {

constexpr int FRAMES_PER_SECOND = 60;
constexpr double SECONDS_PER_FRAME = 1.0 / FRAMES_PER_SECOND;

class Scheduler {
public:
    /// Runs `call` in the first frame by which the time has passed, at the earliest the next, if the owner still lives.
    void schedule(Object* owner, double seconds, std::function<void()> call);

    /// Counts one frame and runs what is due, in order of time and then of scheduling.
    void tick();

private:
    struct Call {
        std::int64_t dueFrame;
        Watched<Object> owner;
        std::function<void()> run;
    };

    std::deque<Call> calls_; // by due frame
    std::int64_t frame_ = 0;
};

} // namespace quillane::inline runtime
