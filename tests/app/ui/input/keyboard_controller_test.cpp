/*
 * Presses and releases keys through the engine, then looks at the game state, the log of the drive
 * and the device to see what the controller made of them. Each test starts in the setup state with
 * a controller tied to the tractor and the main stage. Keys that are held take effect as frames
 * pass, so the calls to frames() between key events are part of what is tested.
 */
#include "app/ui/input/keyboard_controller.h"

#include "platform/kit/focus_manager.h"
#include "support/scene_test.h"

namespace quillane::app {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class KeyboardControllerTest : public SceneTest {
protected:
    KeyboardControllerTest() {
        scene->vehicleProperties() = VehicleProperties(0.1, 0.5, 2, 0.5);
        keyboard.init(tractor(), mainStage());
    }

    KeyboardController keyboard{states};
};

TEST_F(KeyboardControllerTest, AnArrowStartsADriveAndTheSpaceBarEndsIt) {
    pressKey(keys::SPACE);
    EXPECT_EQ(states.state(), GameState::SETUP);
    engine().keyDown(keys::UP);
    frames();
    engine().keyDown(keys::DOWN);
    engine().keyDown(keys::LEFT);
    engine().keyDown(keys::RIGHT);
    frames();
    for (const int key : {keys::UP, keys::LEFT, keys::RIGHT}) engine().keyUp(key);
    frames(3); // Down brakes, and then waits to be pressed again
    engine().keyDown(keys::DOWN);
    frames();
    engine().keyUp(keys::DOWN);
    frames();
    engine().keyDown(keys::UP);
    pressKey(keys::SPACE);
    // Each entry ends in the frame it belongs to. In frame 2 Up and Down are both held and Up
    // wins; once Up is released, Down brakes to 0 in frame 3 and does nothing in frames 4 and 5.
    // Only a new press reverses, in frame 6.
    EXPECT_THAT(loggedEntries(),
                ElementsAre(StartsWith("changeMaxSpeed "), "accelerate 1@1", "centerWheels 0@1", "turn -1@2",
                            "turn 1@2", "accelerate 1@2", "currentSpeed 0@3", "reverse 1@6", "decelerate 0@7"));
    EXPECT_EQ(states.state(), GameState::SETUP);

    // Up was still held when the space bar ended the drive. Had it been remembered, the drive that
    // Left starts would gain speed in its first frame.
    pressKey(keys::LEFT);
    frames();
    EXPECT_EQ(tractor().currentSpeed(), 0); // Up is forgotten
}

TEST_F(KeyboardControllerTest, ADigitChoosesTheTopSpeedOfADrive) {
    std::vector<double> steps;
    keyboard.listen(SettingsChangedEvent::TOP_SPEED, scene, [&](const SettingsChangedEvent& event) {
        steps.push_back(event.value);
        scene->vehicleProperties().setMaxSpeed(event.value / 4);
    });
    pressKey('4');
    engine().keyDown(keys::DOWN);
    frames(4);
    for (const char digit : {'9', '0', '1'}) pressKey(digit);
    // The 4 came before the drive and the 0 is no top speed, so neither is announced. The 9 sets
    // 2.25 and the 1 sets 0.25, which cuts the reversing speed to -0.25 at once.
    EXPECT_THAT(steps, ElementsAre(9, 1));
    EXPECT_EQ(loggedEntries().back(), "currentSpeed -0.25@4");
}

TEST_F(KeyboardControllerTest, SwitchedOffItTakesReleasesButNoPresses) {
    keyboard.setIgnoringKeys(true);
    pressKey(keys::LEFT);
    pressKey(keys::ENTER);
    EXPECT_EQ(states.state(), GameState::SETUP);
    EXPECT_FALSE(device.isFullScreen);
    keyboard.setIgnoringKeys(false);

    engine().keyDown(keys::UP);
    keyboard.setEnabled(false);
    frames();
    pressKey(keys::SPACE);
    // The release has to count even while the controller is disabled, or Up would still be held
    // after setEnabled(true) and the tractor would drive off.
    engine().keyUp(keys::UP);
    keyboard.setEnabled(true);
    frames();
    EXPECT_EQ(states.state(), GameState::DRIVING);
    EXPECT_EQ(tractor().currentSpeed(), 0);
}

TEST_F(KeyboardControllerTest, EnterGoesToFullScreenUnlessAControlHasTheFocus) {
    const auto control = mainStage().add<kit::Control>();
    control->setFocusEnabled(true);
    kit::FocusManager::setFocus(control.get());
    pressKey(keys::ENTER);
    EXPECT_FALSE(device.isFullScreen);
    kit::FocusManager::clearFocus();
    pressKey(keys::ENTER);
    EXPECT_TRUE(device.isFullScreen);
}

} // namespace
} // namespace quillane::app
