/*
 * Checks that one toggle reaches the registered objects in the order of their registration, with
 * the controller already reporting the new state when the callback runs.
 */
#include "app/game_state_controller.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/runtime/strings.h"

namespace quillane::app {
namespace {

struct Follower : IToggleableGameState {
    explicit Follower(std::function<void(GameState)> handler) : onState(std::move(handler)) {}
    void setState(GameState state) override { onState(state); }

    std::function<void(GameState)> onState;
};

TEST(GameStateController, TellsEachObjectOnceInOrderAfterItsOwnStateHasChanged) {
    std::string told;
    GameStateController controller;
    const auto noteAs = [&](char name) {
        return [&, name](GameState state) {
            EXPECT_EQ(controller.state(), state);
            told += concat(name, ":", toString(state), " ");
        };
    };
    Follower a(noteAs('a')), b(noteAs('b'));

    // b is added first and again last, yet the second adding neither doubles its turn nor moves it
    // behind a.
    for (Follower* each : {&b, &a, &b}) controller.addToggleable(*each);
    controller.toggleState();
    controller.toggleState();
    EXPECT_EQ(told, "b:driving a:driving b:setup a:setup ");
}

} // namespace
} // namespace quillane::app
