// The two states of the game. Replays are played in SETUP.
#pragma once

#include <string_view>

namespace quillane::app {

enum class GameState { DRIVING, SETUP };

constexpr std::string_view toString(GameState state) {
    return state == GameState::DRIVING ? "driving" : "setup";
}

} // namespace quillane::app
