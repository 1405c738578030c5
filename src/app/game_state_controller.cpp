/*
 * Objects are kept by address and a second registration is ignored; setState must not register
 * further objects, because toggleState is still walking the same vector.
 */
#include "app/game_state_controller.h"

#include <algorithm>

namespace quillane::app {

void GameStateController::addToggleable(IToggleableGameState& toggleable) {
    if (std::find(toggleables_.begin(), toggleables_.end(), &toggleable) == toggleables_.end()) {
        toggleables_.push_back(&toggleable);
    }
}

void GameStateController::toggleState() {
    state_ = state_ == GameState::DRIVING ? GameState::SETUP : GameState::DRIVING;
    for (IToggleableGameState* toggleable : toggleables_) toggleable->setState(state_);
}

} // namespace quillane::app
