// Holds the game state, flips it, and tells the registered objects in the order of their registration.
#pragma once

#include <vector>

#include "app/interfaces/i_toggleable_game_state.h"

namespace quillane::app {

class GameStateController final {
public:
    /// The object, which must live as long as states are toggled, is not told the current state.
    void addToggleable(IToggleableGameState& toggleable);

    /// `state` gives the new state already while the objects are being told.
    void toggleState();

    GameState state() const { return state_; }

private:
    GameState state_ = GameState::SETUP;
    std::vector<IToggleableGameState*> toggleables_;
};

} // namespace quillane::app
