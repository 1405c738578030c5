// The fixture of the tests that run the whole program. They act as a learner does, through keys, clicks and fingers on
// what the view shows (see EngineTest), and may read the driving scene but not change it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "support/engine_test.h"

namespace quillane::app {

/// Nothing runs until `launch` or `start`. The host has a documents folder of its own.
class Journey : public EngineTest {
protected:
    static constexpr PointerId SPEED_FINGER = 1, STEERING_FINGER = 2;

    Journey();

    /// Ends the present run and starts another on the same store, in a window of `windowSize`, as a fresh start that
    /// comes back to `resumption` if it is given. No frame has run yet.
    void launch(std::string resumption = {});
    /// Launches, waits for the splash screen and presses Start: the setup view shows.
    void start();
    void restart() { start(); }

    /// Runs frames until the condition holds, and tells whether it came to.
    template <class Condition>
    [[nodiscard]] bool runUntil(Condition holds, int frameLimit = 6000) {
        for (int frame = 0; frame < frameLimit && !holds(); ++frame) frames();
        return holds();
    }

    // The state

    /// Throws before the vehicles have been loaded.
    const GameSession& scene() const;
    const Tractor& tractor() const { return scene().tractor(); }
    bool isDriving() const { return scene().state() == GameState::DRIVING; }
    ReplayState replayState() const { return scene().replayState(); }
    /// Whether the header shows, and nothing of a drive or a replay.
    bool showsSetupView();

    // Driving, by the arrow keys or by two fingers on the sliders, as the edition has it

    /// Holds the controls until further notice. Each is -1, 0 or 1: backwards or left, let go, forwards or right.
    void hold(int speed, int steering = 0);
    void letGo() { hold(0, 0); }
    /// Holds them for that many frames and lets go.
    void drive(int frameCount, int speed = 1, int steering = 0);
    /// Drives until the rig hits something, lets go, and tells where. Throws if it never does.
    Point driveIntoObstacle(int speed = 1, int steering = 0);
    /// The middle of the thumb of the mobile edition's slider.
    Point speedThumb() { return pictureBox("GasPedalIcon").center(); }
    Point steeringThumb() { return pictureBox("SteeringIcon").center(); }

    // The panels. A setting is named by the label to its left, and its panel must be open.

    /// What the stepper or the picker shows.
    std::string setting(std::string_view label);
    /// Presses a stepper's arrow that many times: the left one if negative.
    void step(std::string_view label, int count);
    /// Opens a picker and clicks a row, scrolling to it if need be.
    void pick(std::string_view label, std::string_view row);

    Size windowSize{1024, 600};
    TemporaryFolder documents;

private:
    void holdKey(int& held, int wanted, int negativeKey, int positiveKey);
    void holdSlider(int& held, int wanted, PointerId finger, std::string_view thumbPicture);
    /// From left to right.
    std::vector<hosts::ViewItem> itemsBeside(std::string_view label);
    hosts::ViewItem textBeside(std::string_view label);

    int heldSpeed_ = 0;
    int heldSteering_ = 0;
};

} // namespace quillane::app
