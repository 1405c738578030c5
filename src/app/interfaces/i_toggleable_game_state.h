// An object that the game-state controller tells of every new state.
#pragma once

#include "app/game_state.h"

namespace quillane::app {

class IToggleableGameState {
public:
    virtual ~IToggleableGameState() = default;
    virtual void setState(GameState state) = 0;
};

} // namespace quillane::app
