// One run of the program: its host, its window, its timers and the state of its static classes. There is one at a
// time, and the free functions below reach it. When it ends nothing of the run is left, so a test can start another.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/host.h"
#include "platform/runtime/native_window.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

class Runtime {
public:
    /// Sent on the native window when the program ends or may be ended without further notice, and whenever the window
    /// loses the focus, so that another window of the program finds all that this one has changed.
    static constexpr EventType<Event> SUSPENDING{"suspending"};
    /// Sent on the native window when the user turns back to the program after working in another window.
    static constexpr EventType<Event> RESUMING{"resuming"};

    explicit Runtime(const Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    const Host& host() const { return host_; }
    NativeWindow& window() { return window_; }
    Scheduler& timers() { return timers_; }

    /// Runs handlers on the host's behalf, in a Turn: what they throw is logged and counted, and the program goes on.
    template <class Handlers>
    void guard(Handlers&& handlers) {
        try {
            const Turn turn;
            handlers();
        } catch (const std::exception& error) {
            ++failureCount_;
            host_.device.log(concat("Unhandled error: ", error.what()));
        }
    }
    int failureCount() const { return failureCount_; }

    /// Has the program write out what it would not like to lose.
    void suspend();
    /// Tells the program that the user has turned back to it.
    void resume();

    /// Asks the host to end this run and start the program afresh, between two frames. No input reaches it from then
    /// on. The next run is to come back to `resumption`, which is in the program's own words: what it showed.
    void requestRestart(std::string resumption = {}) {
        isRestartRequested_ = true;
        nextResumption_ = std::move(resumption);
    }
    bool isRestartRequested() const { return isRestartRequested_; }
    const std::string& nextResumption() const { return nextResumption_; }
    /// What the run before asked this one to come back to; empty in a run that the user started. The host sets it
    /// before it launches the program.
    const std::string& resumption() const { return resumption_; }
    void setResumption(std::string resumption) { resumption_ = std::move(resumption); }

    /// Destroys the perRun objects, the newest first.
    void releaseState();

private:
    template <class State>
    friend State& perRun();

    Host host_;
    NativeWindow window_;
    Scheduler timers_;
    std::vector<void (*)()> stateReleases_;
    int failureCount_ = 0;
    bool isRestartRequested_ = false;
    std::string nextResumption_, resumption_;
};

inline const Host& host() {
    return Runtime::current().host();
}

inline NativeWindow& nativeWindow() {
    return Runtime::current().window();
}

/// Writes a line of diagnostics, joined as by `concat`.
template <class... Pieces>
void trace(const Pieces&... pieces) {
    host().device.log(concat(pieces...));
}

/// A one-shot timer, which lapses if its owner dies first.
inline void setTimeout(Object* owner, double milliseconds, std::function<void()> call) {
    Runtime::current().timers().schedule(owner, milliseconds / 1000, std::move(call));
}

/// Runs `call` at the start of the next frame, unless its owner dies first.
inline void post(Object* owner, std::function<void()> call) {
    setTimeout(owner, 0, std::move(call));
}

/// A callback to hand to the host: whenever the host calls it, `handler` is posted with the results.
template <class Handler>
auto reply(Object* owner, Handler handler) {
    return [watched = Watched<Object>(owner), handler](auto... results) {
        if (!watched) return;
        post(watched.get(), [handler, ... results = std::move(results)]() mutable { handler(std::move(results)...); });
    };
}

/// The run's one object of a class, made at first use: where a static class keeps its state. Not for destructors.
template <class State>
State& perRun() {
    static State* state = nullptr;
    if (!state) {
        Runtime& run = Runtime::current();
        state = new State();
        run.stateReleases_.push_back([] { delete std::exchange(state, nullptr); });
    }
    return *state;
}

} // namespace quillane::inline runtime
