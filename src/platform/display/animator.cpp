/*
 * Keeps objects in order of rank and advances them once a frame, then lets the delayed calls run.
 * Newcomers wait in a list of their own and removed members are only set to null, so that a step
 * may add or remove objects while the list is being walked. The next frame puts both in order
 * before it starts.
 */
#include "platform/display/animator.h"

#include <algorithm>

namespace quillane::inline display {

void Animator::join(Member member) {
    if (contains(member.animatable)) return;
    std::erase_if(newcomers_, [](const Member& each) { return !each.object; });
    newcomers_.push_back(std::move(member));
}

void Animator::remove(const IAnimatable* object) {
    for (auto* list : {&members_, &newcomers_}) {
        for (Member& member : *list) {
            if (member.animatable == object) member.object = nullptr;
        }
    }
}

bool Animator::contains(const IAnimatable* object) const {
    // The address alone is not enough: a new object may lie where a dead one was, and must still
    // be able to join.
    const auto isIt = [object](const Member& member) { return member.animatable == object && member.object; };
    return std::any_of(members_.begin(), members_.end(), isIt) ||
           std::any_of(newcomers_.begin(), newcomers_.end(), isIt);
}

void Animator::purge() {
    members_.clear();
    newcomers_.clear();
}

void Animator::admitNewcomers() {
    for (Member& newcomer : newcomers_) {
        // Goes before the first higher rank, thus after its equals: joining ranks 1, 5, 9, another
        // 5 lands between 5 and 9.
        const auto later = std::find_if(members_.begin(), members_.end(),
                                        [&newcomer](const Member& member) { return member.rank > newcomer.rank; });
        members_.insert(later, std::move(newcomer));
    }
    newcomers_.clear();
    std::erase_if(members_, [](const Member& member) { return !member.object; });
}

void Animator::advanceFrame(double seconds) {
    const Turn turn;
    admitNewcomers();
    // By index, because a step may purge the list.
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i].object) continue;
        // Held during its own step, which may drop the last other reference. The list entry is not
        // used after the step, as a purge may have removed it.
        const auto keptAlive = members_[i].object->retain();
        members_[i].animatable->advanceFrame(seconds);
    }
    delayedCalls_.tick();
}

} // namespace quillane::inline display
