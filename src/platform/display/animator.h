// Advances a list of objects once per frame. The engine's animation clock is one; a program may make more.
#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/object.h"
#include "platform/runtime/scheduler.h"

namespace quillane::inline display {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceFrame(double seconds) = 0;
};

class Animator {
public:
    /// The rank of whatever has no place of its own in the frame: after all that has.
    static constexpr int LAST = 1000;

    /// Objects run in the order of their ranks, and within a rank in the order of joining. One that joins during an
    /// advance first runs in the next; one that is here already stays as it is; one that dies leaves by itself.
    template <class T>
    void add(T* object, int rank = LAST) {
        join({object, object, rank});
    }

    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;
    /// Removes every object.
    void purge();

    /// Runs `call` after the objects, in the first frame by which the time has passed, unless its owner dies first.
    void delayCall(Object* owner, double seconds, std::function<void()> call) {
        delayedCalls_.schedule(owner, seconds, std::move(call));
    }

    void advanceFrame(double seconds);

private:
    struct Member {
        Watched<Object> object; // null once it has left
        IAnimatable* animatable;
        int rank;
    };

    void join(Member member);
    void admitNewcomers();

    std::vector<Member> members_; // by rank
    std::vector<Member> newcomers_;
    Scheduler delayedCalls_;
};

} // namespace quillane::inline display
