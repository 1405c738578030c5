// How a host that has the whole program at hand gets it to its first screen.
#pragma once

#include <functional>

#include "platform/display/engine.h"

namespace quillane::hosts {

/// Launches the program and runs it past its loading screen, each step of which waits for a frame.
inline void startUp(Engine& engine, const std::function<void()>& launch) {
    constexpr int START_UP_FRAMES = 8;
    launch();
    engine.reportLoadComplete();
    for (int frame = 0; frame < START_UP_FRAMES; ++frame) engine.runFrame();
}

} // namespace quillane::hosts
