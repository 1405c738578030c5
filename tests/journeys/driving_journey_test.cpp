/*
 * Plays through driving as a user would, from the setup view by keys or sliders into a collision
 * and back. The tests act through helpers that click texts, press pointers and advance frames, and
 * then check the tractor, the scene and what is on the screen. Tests in the keyboard and slider
 * fixtures run in one kind of edition only, while the others adapt their expectations to it.
 */
#include "journeys/journey.h"

namespace quillane::app {
namespace {

class DrivingJourney : public Journey {
protected:
    DrivingJourney() { start(); }

    double topSpeed() const { return tractor().vehicleProperties().maxSpeed(); }
    /// As a share of the lock; a move has straightened it a little.
    double steering() const { return tractor().steerAngle() / tractor().vehicleProperties().maxSteeringAngle; }
};

TEST_F(DrivingJourney, ACollisionShowsTheNoticeAndEachWayOfStartingOverClearsIt) {
    std::vector<std::function<void()>> waysBack{[this] { clickText("Reset"); },
                                                [this] { EXPECT_TRUE(pressKey(keys::BACK)); }};
    if constexpr (IS_WEB) waysBack.push_back([this] { pressKey(keys::SPACE); });
    const std::string_view advice =
        byEdition("Press Spacebar or Reset to start over", "Press Reset or Back to start over");
    const Point startPosition = tractor().position();

    // Every round ends back in the setup view with the tractor where it began, so the next
    // collision starts from the same state.
    for (const auto& startOver : waysBack) {
        driveIntoObstacle(1, -1);
        frames(60);
        EXPECT_TRUE(isDriving() && showsText("Save Replay") && !showsText("Truck"));
        EXPECT_EQ(showsTextWith("90° Back-In"), IS_WEB);
        EXPECT_LT(textBox("Collision").center().y, textBox(advice).y);
        EXPECT_NEAR(textBox(advice).center().x, 512, 1e-6);

        startOver();
        EXPECT_TRUE(showsSetupView());
        EXPECT_FALSE(showsText("Collision") || showsText(advice) || scene().contact());
        EXPECT_EQ(tractor().position(), startPosition);
    }
    // On mobile each collision vibrates once for 100, so two ways back give {100, 100}. Elsewhere
    // the list stays empty.
    EXPECT_EQ(device.vibrations, std::vector<int>(IS_MOBILE ? waysBack.size() : 0, 100));
}

TEST_F(DrivingJourney, LeftAloneTheNoticeGoesAfterEighteenSeconds) {
    device.vibrates = false;
    // The setting is read when the game screen is made, so it has no effect without a restart.
    restart();
    driveIntoObstacle(1, -1);
    // The notice is still there after 1067 frames and gone after two more, which pins its end to
    // within two frames. Counting starts when `driveIntoObstacle` returns, so a change to that
    // helper can shift these numbers.
    frames(1067);
    EXPECT_TRUE(showsText("Collision"));
    frames(2);
    EXPECT_FALSE(showsText("Collision"));
    EXPECT_TRUE(device.vibrations.empty());
    clickText("Reset");
    EXPECT_TRUE(showsSetupView());
}

TEST_F(DrivingJourney, AVibratorThatFailsTakesNothingFromTheCollision) {
    // The faults are switched on one at a time, first in the check and then in the vibration
    // itself, and each is cleared before the next round.
    for (bool* fault : {&device.vibrationCheckThrows, &device.vibrationThrows}) {
        *fault = true;
        restart(); // the game screen asks about vibration once, when it is made
        const Point contact = driveIntoObstacle(1, -1);
        frames(60);
        EXPECT_TRUE(showsText("Collision"));
        EXPECT_EQ(tractor().currentSpeed(), 0);
        EXPECT_EQ(scene().contact(), contact);
        clickText("Reset");
        *fault = false;
    }
    EXPECT_TRUE(device.vibrations.empty());
}

TEST_F(DrivingJourney, ResetCanBePressedOnScreensOfEveryShape) {
    for (const auto& [width, height] : {std::pair{2400, 1080}, {1280, 800}, {800, 600}, {600, 1000}, {3000, 900}}) {
        SCOPED_TRACE(width);
        engine().resizeWindow(width, height);
        drive(5);
        ASSERT_TRUE(isDriving());
        const Rect stage{0, 0, 1.0 * mainStage().stageWidth(), 1.0 * mainStage().stageHeight()};
        // Checking the bottom right corner is enough to catch a thumb that is pushed off the
        // stage. In an edition without sliders there is nothing to go through.
        for (const Rect& thumb : findPicture("SliderNub")) EXPECT_TRUE(stage.contains({thumb.right(), thumb.bottom()}));
        clickText("Reset");
        EXPECT_TRUE(showsSetupView());
    }
}

class KeyboardJourney : public DrivingJourney {
    void SetUp() override {
        // The base constructor has already started the program by now; skipping here only keeps
        // the test's body from running.
        if (!IS_WEB) GTEST_SKIP();
    }
};

TEST_F(KeyboardJourney, ADigitSetsAndStoresTheTopSpeedOnlyDuringADrive) {
    // Pressed before the drive, this must change nothing: the speed below settles at 0.55 of the
    // maximum, where each digit is worth 0.11 and a 9 would have allowed 0.99.
    pressKey('9');
    hold(1);
    frames(200);
    EXPECT_DOUBLE_EQ(tractor().currentSpeed(), 0.55 * scene().maxSpeed());
    pressKey('2');
    EXPECT_DOUBLE_EQ(topSpeed(), 0.22 * scene().maxSpeed());
    // A lower limit cuts the current speed as well, without waiting for the tractor to slow down.
    EXPECT_EQ(tractor().currentSpeed(), topSpeed());

    restart();
    clickText("Truck");
    EXPECT_EQ(setting("Top Speed:"), "2");
}

TEST_F(KeyboardJourney, LeftAndRightTogetherCentreTheWheelsAndEnterGoesToFullScreen) {
    hold(0, -1);
    frames(30);
    EXPECT_LT(steering(), -0.4);
    // Left is still held, so both directions now cancel out and the wheels return to the middle.
    engine().keyDown(keys::RIGHT);
    frames(5);
    EXPECT_NEAR(steering(), 0, 1e-12);
    pressKey(keys::ENTER);
    EXPECT_TRUE(device.isFullScreen);
}

TEST_F(KeyboardJourney, AnArrowClosesTheInformationScreenAndDrivesInPlainSight) {
    clickText("Info");
    drive(30);
    EXPECT_FALSE(showsTextWith("To Drive:"));
    EXPECT_GT(tractor().currentSpeed(), 0);
    clickText("Reset");
    EXPECT_TRUE(showsSetupView());
}

class SliderJourney : public DrivingJourney {
    void SetUp() override {
        if (!IS_MOBILE) GTEST_SKIP();
    }
};

TEST_F(SliderJourney, TwoFingersDriveAndSteerAndEachSliderReturnsInItsOwnWay) {
    const Point speedRest = speedThumb(), steeringRest = steeringThumb();
    hold(-1, 1);
    frames(30);
    EXPECT_LT(tractor().currentSpeed(), -0.1);
    EXPECT_NEAR(steering(), 1, 0.01);

    // Forward is asked for while the tractor is reversing. The first frame only brings it to a
    // stop, and the following ones speed it up.
    hold(1, 1);
    frames();
    EXPECT_EQ(tractor().currentSpeed(), 0) << "the other direction first stops it dead";
    frames(30);
    const double speed = tractor().currentSpeed();
    EXPECT_GT(speed, 0.1);

    letGo();
    EXPECT_EQ(speedThumb(), speedRest);
    // The speed thumb is back at once, but the steering thumb glides and arrives only after these
    // 49 frames and one more. The wheels are then still about 2% off centre, and the tractor is
    // coasting.
    frames(49);
    EXPECT_NE(steeringThumb(), steeringRest);
    frames();
    EXPECT_EQ(steeringThumb(), steeringRest);
    EXPECT_NEAR(steering(), 0.02, 0.001);
    EXPECT_LT(tractor().currentSpeed(), speed / 4);
}

TEST_F(SliderJourney, TheTrackTakesAFingerOnlyDuringADriveAndTheThumbFollowsIt) {
    const Point rest = speedThumb(), onTrack = rest + Point{0, -100};
    // Outside a drive a press on the track is ignored; it takes a press on the thumb itself to
    // start one.
    click(onTrack);
    EXPECT_FALSE(isDriving());

    click(rest);
    pressPointer(1, onTrack);
    EXPECT_NEAR(speedThumb().y, onTrack.y, 1);
    const double travel = (330 + 40 - pictureBox("SliderNub").height) / 2;
    // The finger is 300 to the side of the slider and still controls it, as only its height
    // counts. A quarter of the travel gives a quarter of the top speed.
    movePointer(1, rest + Point{300, -travel / 4});
    frames(120);
    EXPECT_NEAR(tractor().currentSpeed(), topSpeed() / 4, 0.02);
}

TEST_F(SliderJourney, AFingerThatLandsNearAnEndOfTheTrackMovesTheThumbAtOnce) {
    constexpr double SLIDER_LENGTH = 330, NEAR_AN_END = SLIDER_LENGTH / 2 - 5, STEP = 10;
    const Point rest = speedThumb();
    click(rest);
    // The finger lands 160 from the middle, beyond where the thumb's centre can go, so the thumb
    // stops at this limit.
    const double farthest = (SLIDER_LENGTH - pictureBox("SliderNub").height) / 2; // the thumb within the track
    for (const double end : {-1, 1}) {
        pressPointer(1, rest + Point{0, end * NEAR_AN_END});
        EXPECT_NEAR(speedThumb().y, rest.y + end * farthest, 1) << end;
        // Moving 10 back must move the thumb by 10 from its limit. Were the finger's overshoot
        // remembered, the thumb would lag behind at first.
        movePointer(1, rest + Point{0, end * (NEAR_AN_END - STEP)});
        EXPECT_NEAR(speedThumb().y, rest.y + end * (farthest - STEP), 1) << end;
        releasePointer(1, rest);
    }
    EXPECT_TRUE(isDriving());
}

TEST_F(SliderJourney, FingersThatAreStillDownAtResetMoveNothing) {
    const Point speedRest = speedThumb(), steeringRest = steeringThumb();
    hold(1, 1);
    frames(10);
    clickText("Reset");
    // The same fingers move on after Reset, and neither the thumbs nor the setup view may react.
    hold(-1, -1);
    frames(10);
    EXPECT_TRUE(showsSetupView());
    EXPECT_EQ(speedThumb(), speedRest);
    EXPECT_EQ(steeringThumb(), steeringRest);

    letGo();
    drive(10);
    EXPECT_GT(tractor().currentSpeed(), 0);
    // Driving works again after the fingers are lifted, and no steering is left over from before.
    EXPECT_EQ(steering(), 0);
}

TEST_F(SliderJourney, AThumbCoversNoLabelOfAPanelOnAPhone) {
    engine().resizeWindow(2400, 1080);
    clickText("Lot");
    // The label has to start to the right of the first thumb's right edge.
    EXPECT_GT(textBox("Parking Spot Width:").x, pictureBox("SliderNub", 0).right());
}

} // namespace
} // namespace quillane::app
