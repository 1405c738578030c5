#include "app/game_state_controller.h"

#include <gtest/gtest.h>

#include "platform/runtime/strings.h"

namespace quillane::app {
namespace {

TEST(GameStateController, TellsEachObjectOnceInOrderAfterItsOwnStateHasChanged) {
    static std::string told;
    static GameStateController controller;
    struct Follower : IToggleableGameState {
        explicit Follower(char letter) : name(letter) {}
        void setState(GameState state) override {
            EXPECT_EQ(controller.state(), state);
            told += concat(name, ":", toString(state), " ");
        }
        char name;
    } a('a'), b('b');

    for (Follower* each : {&b, &a, &b}) controller.addToggleable(*each);
    controller.toggleState();
    controller.toggleState();
    EXPECT_EQ(told, "b:driving a:driving b:setup a:setup ");
}

} // namespace
} // namespace quillane::app
