// Hands SDL's keyboard, mouse and finger events to the engine.
#pragma once

#include <map>

#include <SDL_events.h>

#include "platform/display/engine.h"

namespace quillane::hosts {

class SdlInput {
public:
    explicit SdlInput(Engine& engine) : engine_(engine) {}

    /// Ignores events of other kinds.
    void deliver(const SDL_Event& event);

private:
    void onKey(const SDL_KeyboardEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void onWindowEvent(const SDL_WindowEvent& event);

    Engine& engine_;
    /// The code under which each held key went down: Alt+Left is Back even if Alt is let go first.
    std::map<SDL_Scancode, int> heldKeys_;
    bool isMouseDown_ = false;
};

} // namespace quillane::hosts
