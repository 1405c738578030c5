// A copy of the probe's process, timed by turns with it.
#pragma once

#include <sys/types.h>

#include <functional>

namespace quillane::bench {

/// A copy of this process, made by `fork`, which first does `lead` and then answers each `ask` with `measure`, while
/// this process waits. So a measurement of this process and one of the copy, taken by turns, are both of the same
/// program, and whatever else the machine does weighs on both alike. The process must have one thread and no GL
/// context. The copy ends with this object, without running the destructors that it was made with.
class Twin {
public:
    Twin(const std::function<void()>& lead, const std::function<double()>& measure);
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;
    ~Twin();

    /// Waits for `lead` the first time. Throws an Error with the copy's own if it fails.
    double ask();

private:
    int socket_ = -1;
    pid_t process_ = -1;
};

} // namespace quillane::bench
