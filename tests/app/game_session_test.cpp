/*
 * Drives the rig frame by frame and checks when a drive ends, what ends it and which speeds it
 * runs with. Toggling the game state moves between set-up and driving, and the tests rely on
 * strict turns: a lot is chosen in set-up, a toggle starts the drive, and a second toggle leads
 * back. Frames then carry the motion, and the outcome is read from the scene's contact, the
 * tractor's speed, the recording and the events taken since the last look.
 */
#include "support/scene_test.h"

namespace quillane::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameSessionTest : public SceneTest {
protected:
    /// Puts the straight rig somewhere in a new drive.
    void startDriveAt(Point position, double rotation, double speed = 0) {
        // A drive still under way is ended first; otherwise the next toggle would lead back to
        // set-up instead of starting one.
        if (states.state() == GameState::DRIVING) states.toggleState();
        states.toggleState();
        tractor().setPosition(position);
        tractor().setRotation(rotation);
        scene->trailer().setRotation(rotation);
        // Needs the tractor in its final place and the trailer already turned, as both decide
        // where the trailer ends up.
        scene->trailer().alignToTractor();
        tractor().setCurrentSpeed(speed);
    }
};

TEST_F(GameSessionTest, TakesItsAccelerationAtTheFirstScaleAndTheTopSpeedStepAtTheScaleOfEachDrive) {
    Save::setTopSpeed(3);
    startScene();
    vehicles->setSelectedIndex(2);
    EXPECT_DOUBLE_EQ(scene->vehicleProperties().acceleration, 0.0054);
    EXPECT_DOUBLE_EQ(scene->maxSpeed(), 4 * 600 / 1350.0);

    for (const auto& [lot, step] : {std::pair{BACK_IN, 3}, {PULL_THROUGH, 3}, {BACK_IN, 7}}) {
        SCOPED_TRACE(concat(lot, ", step ", step));
        if (step != 3) scene->setTopSpeed(step); // at the scale of the lot before
        chooseLot(lot);
        states.toggleState();
        // Read after the toggle, so maxSpeed() is that of the present lot. At the first scale's
        // 1.78, step 3 would give 0.33 × 1.78 = 0.587.
        const double topSpeed = step * 0.11 * scene->maxSpeed();
        EXPECT_DOUBLE_EQ(scene->vehicleProperties().maxSpeed(), topSpeed);
        EXPECT_EQ(scene->getLastRecording()->getAction(0)->value, scene->vehicleProperties().maxSpeed());
        states.toggleState();
    }
}

TEST_F(GameSessionTest, AHitIsFoundInTheEleventhFrameAndEndsTheAttempt) {
    startDriveAt({60, 200}, -PI / 2, 0.5);
    frames(10);
    EXPECT_THAT(takeEvents(), IsEmpty());
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("hitObstacle"));
    EXPECT_NEAR(scene->contact().value().x, 7.2, 1e-9);
    EXPECT_EQ(loggedEntries().back(), "currentSpeed 0@10");

    tractor().accelerate();
    frames(5);
    // 60 − 10 × 0.5 = 55: ten frames moved the rig, and neither the eleventh nor the attempt to
    // accelerate afterwards took it any further.
    EXPECT_NEAR(tractor().x(), 55, 1e-9);
    EXPECT_EQ(loggedEntries().back(), "currentSpeed 0@10");
    EXPECT_THAT(takeEvents(), IsEmpty());

    scene->enableEvents();
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("hitObstacle"));
    states.toggleState();
    EXPECT_FALSE(scene->contact());
}

TEST_F(GameSessionTest, EachObstacleHasItsOwnRule) {
    enum Outcome { DRIVES_ON, STOPS, HITS };
    struct Case {
        std::string_view lot;
        bool isRowEmpty;
        Point position;
        double rotation, speed;
        Outcome outcome;
    };
    const Case cases[] = {
        {BACK_IN, true, {500, 60}, 0, 0.5, HITS},            // the top wall
        {BACK_IN, true, {500, 310}, 0, -0.5, STOPS},         // the trailer against the dock
        {BACK_IN, true, {500, 310}, 0, 0.5, DRIVES_ON},      // and away from it
        {BACK_IN, true, {500, 510}, PI, 0.5, STOPS},         // the cab against the dock
        {PARALLEL, true, {500, 335}, PI - 1.45, 0.5, STOPS}, // and against the curb
        {PULL_THROUGH, true, {500, 560}, PI, 0.5, HITS},
        {"60° Back-In", true, {30, 200}, -PI / 2, 0.5, DRIVES_ON}, // no left wall
        {BACK_IN, false, {432, 200}, 0, -0.5, DRIVES_ON},          // the open space
        {BACK_IN, false, {452, 200}, 0, -0.5, HITS},
        {BACK_IN, false, {1090, 200}, 0, -0.5, DRIVES_ON}, // trailers beyond the stage
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        chooseLot(each.lot);
        if (each.isRowEmpty) emptyTheRow();
        startDriveAt(each.position, each.rotation, each.speed);
        frames(12);
        // A hit is asked for first, because it stops the tractor as well and would otherwise pass
        // for STOPS.
        EXPECT_EQ(scene->contact() ? HITS : tractor().currentSpeed() == 0 ? STOPS : DRIVES_ON, each.outcome);
        EXPECT_EQ(scene->getLastRecording()->isRecording(), each.outcome != HITS);
        states.toggleState();
    }
}

TEST_F(GameSessionTest, AJackknifeIsAHitButOnlyTheWebEditionLooksForOneInSetUp) {
    scene->trailer().setRotation(0.6);
    scene->trailer().alignToTractor();
    frames(11);
    EXPECT_EQ(scene->contact().has_value(), IS_WEB);

    startDriveAt({500, 280}, -PI / 2);
    scene->trailer().setRotation(-PI);
    scene->trailer().alignToTractor();
    frames(11);
    EXPECT_FALSE(scene->contact()); // a right angle still clears the cab
    // Now π/2 + 0.6 rad, about 124°, between tractor and trailer.
    scene->trailer().setRotation(-PI - 0.6);
    scene->trailer().alignToTractor();
    frames();
    EXPECT_TRUE(scene->contact());
}

} // namespace
} // namespace quillane::app
