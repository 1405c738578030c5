/*
 * Keeps waiting calls sorted by due frame, so that each tick need only look at the front.
 */
#include "platform/runtime/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/number.h"

namespace quillane::inline runtime {

void Scheduler::schedule(Object* owner, double seconds, std::function<void()> call) {
    constexpr double ROUNDING_SLACK = 1e-6; // so that 0.1 s is 6 frames, not 7
    const std::int64_t due = frame_ + std::max(1, toInt(std::ceil(seconds * FRAMES_PER_SECOND - ROUNDING_SLACK)));
    // Goes behind calls due in the same frame, so that they run in the order of scheduling.
    const auto later =
        std::find_if(calls_.begin(), calls_.end(), [due](const Call& each) { return each.dueFrame > due; });
    calls_.insert(later, {due, owner, std::move(call)});
}

void Scheduler::tick() {
    const Turn turn;
    ++frame_;
    while (!calls_.empty() && calls_.front().dueFrame <= frame_) {
        // Taken out before it runs, since it may schedule others; those are due in the next frame
        // at the earliest, so the loop ends.
        const Call call = std::move(calls_.front());
        calls_.pop_front();
        if (!call.owner) continue;
        const auto ownerKeptAlive = call.owner->retain();
        call.run();
    }
}

} // namespace quillane::inline runtime
