// The keys of a replay, which act when they are released: the space bar closes it and R rewinds it.
#pragma once

#include "framework/interfaces/i_event_toggle.h"
#include "platform/runtime/input_events.h"
#include "platform/runtime/object.h"

namespace quillane::app {

class GameSession;

class ReplayKeyboardController final : public Object, public framework::IEventToggle {
public:
    explicit ReplayKeyboardController(GameSession& gameSession) : gameSession_(gameSession) {}

    void enableEvents() override;
    void disableEvents() override;

    bool isEnabled = true;

private:
    void onKeyUp(const KeyEvent& event);

    GameSession& gameSession_;
};

} // namespace quillane::app
