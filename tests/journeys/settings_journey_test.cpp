/*
 * Works the Truck and Lot panels as a user would and checks that a change reaches the panel, the
 * scene and, over a restart, the store. The fixture's constructor starts the game, so a test
 * begins on the setup view. Values are read as panel text through setting() and as numbers from
 * scene() or tractor(). A second click on a panel's button closes it, so a test has to know which
 * panel is open.
 */
#include "app/scenarios/scenarios.h"
#include "journeys/journey.h"

namespace quillane::app {
namespace {

constexpr std::string_view LOT = "Parking Lot:", SPACE = "Maneuvering Space:", WIDTH = "Parking Spot Width:";
constexpr std::string_view TRACTOR = "Tractor:", TOP_SPEED = "Top Speed:", KCRA = "Trailer KCRA:";

class SettingsJourney : public Journey {
protected:
    SettingsJourney() { start(); }

    static std::vector<std::string> lotNames() {
        std::vector<std::string> names;
        for (const auto& lot : Scenarios::getAllScenarios()) names.push_back(lot->name());
        return names;
    }

    /// Both in the panel and in the scene.
    void expectLotValues(double spaceOverDefault, double widthOverDefault) {
        // The defaults are those of the lot now chosen, so the lot has to be picked before this is
        // called.
        const double space = scene().scenario()->defaultVerticalSpacing() + spaceOverDefault;
        const double width = scene().scenario()->defaultHorizontalSpacing() + widthOverDefault;
        EXPECT_EQ(setting(SPACE), formatNumber(space));
        EXPECT_EQ(setting(WIDTH), formatNumber(width));
        EXPECT_EQ(scene().farWallDistance(), space);
        EXPECT_EQ(scene().parkingSpaceWidth(), width);
    }

    double kcraInFeet() const { return scene().trailer().properties().clone().currentKCRA(); }

    /// The speed that the rig comes to at full throttle, in feet a frame. It ends the drive.
    double topSpeedInFeet() {
        hold(1);
        frames(400);
        // Read while the throttle is still held. Dividing by both scales takes the drawing size
        // out of the figure, so speeds on different lots can be compared.
        const double feet = tractor().currentSpeed() / (GameSessionLayout::UNIT_SCALE * scene().graphicsScale());
        letGo();
        clickText("Reset");
        return feet;
    }
};

TEST_F(SettingsJourney, EveryLotKeepsItsOwnValuesOverARestartUntilItIsReset) {
    const std::vector<std::string> names = lotNames();
    ASSERT_EQ(names.size(), 8);
    clickText("Lot");
    int steps = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        pick(LOT, name);
        EXPECT_EQ(scene().scenario()->name(), name);
        EXPECT_TRUE(showsTextWith(name + "\n"));
        expectLotValues(0, 0);
        // The first lot gets 1 more than its default, the second 2, up to 8 for the last, so a
        // value kept under the wrong lot would show. One step of the width is 0.5.
        step(SPACE, ++steps);
        step(WIDTH, 1);
        expectLotValues(steps, 0.5);
        frames(20);
        EXPECT_FALSE(scene().contact());
    }

    restart();
    EXPECT_EQ(scene().scenario()->name(), names.back());
    clickText("Lot");
    steps = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        pick(LOT, name);
        expectLotValues(++steps, 0.5);
        clickText("Reset");
        expectLotValues(0, 0);
    }

    // Shows that a reset is stored too, though only for the lot picked last.
    restart();
    clickText("Lot");
    expectLotValues(0, 0);
}

TEST_F(SettingsJourney, TheCheckBoxesEmptyAndFillSpacesButNotDuringADrive) {
    const auto checkBox = [this](int space) {
        return centerOf(scene().layout().row()->obstacleTrailers().at(space)->cbToggle());
    };
    std::vector<bool> parked = scene().obstacleTrailerBooleanArray();
    // A click toggles a space, so the test needs space 3 full and space 7 empty to begin with.
    ASSERT_TRUE(parked[3] && !parked[7]);
    click(checkBox(3));
    click(checkBox(7));
    parked[3] = false;
    parked[7] = true;
    EXPECT_EQ(scene().obstacleTrailerBooleanArray(), parked);

    drive(10);
    click(checkBox(3));
    clickText("Reset");
    EXPECT_EQ(scene().obstacleTrailerBooleanArray(), parked);
}

TEST_F(SettingsJourney, TheTractorTheTopSpeedAndTheKcraApplyAtOnceAndAreBackAfterARestart) {
    clickText("Truck");
    EXPECT_EQ(setting(TOP_SPEED), "5");
    EXPECT_EQ(setting(KCRA), "40");
    step(TOP_SPEED, -3);
    step(KCRA, 3);
    // Three steps down from 5 leave 2, and one step is 0.11 of the scene's full speed: 2 * 0.11 =
    // 0.22.
    EXPECT_DOUBLE_EQ(tractor().vehicleProperties().maxSpeed(), 0.22 * scene().maxSpeed());
    EXPECT_EQ(kcraInFeet(), 41.5);
    pick(TRACTOR, "*Kenworth T680 76\"");

    // The first pass checks the values as just set and ends with a restart, so the second checks
    // what was stored. The panel is open again after either pass, as the steps below need.
    for (const bool hasRestarted : {false, true}) {
        SCOPED_TRACE(hasRestarted);
        EXPECT_TRUE(showsText("90° Back-In\nKenworth T680 76\""));
        EXPECT_EQ(setting(TRACTOR), "*Kenworth T680 76\"");
        EXPECT_EQ(setting(TOP_SPEED), "2");
        EXPECT_EQ(setting(KCRA), "41.5");
        EXPECT_NEAR(tractor().vehicleProperties().maxSteeringAngle, 0.7160, 1e-4);
        EXPECT_EQ(kcraInFeet(), 41.5);
        restart();
        clickText("Truck");
    }

    // Both run into a limit: 2 + 12 stops at 9, and 41.5 - 12 * 0.5 = 35.5 stops at 37.5.
    step(TOP_SPEED, 12);
    step(KCRA, -12);
    EXPECT_EQ(setting(TOP_SPEED), "9");
    EXPECT_EQ(kcraInFeet(), 37.5);
}

TEST_F(SettingsJourney, ATopSpeedStepIsOneSpeedInFeetFromTheFirstDriveOnOnEveryLot) {
    constexpr double FEET_A_STEP = 0.11 * 0.4; // a frame: a share of the full speed
    const auto expectStep = [this](int step) {
        clickText("Truck");
        EXPECT_EQ(setting(TOP_SPEED), std::to_string(step));
        clickText("Truck");
        EXPECT_NEAR(topSpeedInFeet(), step * FEET_A_STEP, 1e-12);
    };
    expectStep(5);
    clickText("Truck");
    step(TOP_SPEED, 3);
    clickText("Truck");
    restart();
    expectStep(8);
    clickText("Lot");
    pick(LOT, "90° Pull-Through");
    clickText("Lot");
    expectStep(8);
}

TEST_F(SettingsJourney, OnePanelShowsAtATimeAndItsButtonBackInfoOrADriveCloseIt) {
    const std::function<void()> closers[] = {
        [this] { EXPECT_TRUE(pressKey(keys::BACK)); },
        [this] { clickText(showsText(LOT) ? "Lot" : "Truck"); },
        [this] { clickText("Info"), pressKey('A'), frames(10); },
        [this] { drive(5), clickText("Reset"); },
    };
    for (const auto& close : closers) {
        for (const bool endsWithLot : {false, true}) {
            // The other panel is opened first, so the second click has to replace it, not just
            // open its own.
            clickText(endsWithLot ? "Truck" : "Lot");
            clickText(endsWithLot ? "Lot" : "Truck");
            EXPECT_EQ(showsText(LOT), endsWithLot);
            EXPECT_NE(showsText(TRACTOR), endsWithLot);
            close();
            EXPECT_TRUE(showsSetupView());
            EXPECT_FALSE(showsText(LOT) || showsText(TRACTOR));
            // While the Lot panel is open the wall has another parent, so closing has to return it
            // to its place among the scene's children.
            EXPECT_EQ(scene().childIndex(*scene().topWall()), 1);
        }
    }
    EXPECT_FALSE(pressKey(keys::BACK)) << "with nothing to close, the key is the system's";
}

TEST_F(SettingsJourney, TheFarWallLiesOverTheHeaderWithoutTakingItsPresses) {
    clickText("Lot");
    const DisplayObject& wall = *scene().topWall();
    EXPECT_NE(wall.parent(), &scene());
    // Level with the middle of the button and 1 above the wall's lower edge; the assertion below
    // keeps the point above the button's lower edge.
    const Point onWall{textBox("Lot").center().x, wall.boundsIn(nullptr).bottom() - 1};
    ASSERT_LT(onWall.y, textBox("Lot").bottom());
    click(onWall);
    EXPECT_FALSE(showsText(LOT));
}

TEST_F(SettingsJourney, ADriveClosesAnOpenPicker) {
    clickText("Lot");
    clickText("90° Back-In");
    pressPointer(3, textBox("60° Back-In").center());
    // Kept now, because the drive takes the picker and its rows away. Letting go at this point
    // must not choose the lot.
    const Point row = textBox("60° Back-In").center();
    drive(1);
    releasePointer(3, row);
    EXPECT_FALSE(showsText("60° Back-In"));
    EXPECT_EQ(scene().scenario()->name(), "90° Back-In");
}

TEST_F(SettingsJourney, TheTractorSetupScreenKeepsTheKeysAndTheSlidersFromTheGame) {
    clickText("Truck");
    clickText("Edit");
    pressKey(keys::LEFT);
    pressKey(keys::ENTER);
    EXPECT_FALSE(isDriving() || device.isFullScreen || showsPicture("SliderNub"));

    // Its Back key is released over the panel, which has to stay open.
    engine().keyDown(keys::BACK);
    frames(5);
    engine().keyUp(keys::BACK);
    EXPECT_TRUE(showsSetupView() && showsText(TRACTOR));
    frames(20);
    pressKey(keys::BACK);
    EXPECT_FALSE(showsText(TRACTOR));
    drive(1);
    EXPECT_TRUE(isDriving());
}

} // namespace
} // namespace quillane::app
