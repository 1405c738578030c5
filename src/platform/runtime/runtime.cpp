/*
 * Keeps one run at a time within reach of `current`, through a pointer set on construction and
 * cleared on destruction.
 */
#include "platform/runtime/runtime.h"

#include "platform/runtime/errors.h"

namespace quillane::inline runtime {

namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(const Host& host) : host_(host) {
    if (running) throw IllegalOperationError("Error: The program is already running");
    running = this;
}

Runtime::~Runtime() {
    // While `running` is still set and the members still live, so that the released objects can
    // reach the run.
    releaseState();
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw IllegalOperationError("Error: The program is not running");
    return *running;
}

void Runtime::suspend() {
    guard([this] { window_.dispatch(SUSPENDING); });
}

void Runtime::resume() {
    guard([this] { window_.dispatch(RESUMING); });
}

void Runtime::releaseState() {
    while (!stateReleases_.empty()) {
        const auto release = stateReleases_.back();
        // Popped before the call, so that anything a release adds is released by this loop too.
        stateReleases_.pop_back();
        release();
    }
}

} // namespace quillane::inline runtime
