/*
 * Checks the shape, motion and recording of a tractor with its trailer. Lengths on the vehicles
 * are in their own units, ten to the foot, with the front towards negative y. The constructor
 * assigns fixed steps and limits before each test, and the expected speeds and angles follow from
 * them. Drives begin and end with states.toggleState(), and the log tells what the tractor was
 * made to do in between.
 */
#include "support/scene_test.h"

namespace quillane::app {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RigTest : public SceneTest {
protected:
    /// Round figures: a steering step of 0.1 up to 0.5, and a speed step of 0.1 up to 2 until a drive takes its own.
    RigTest() { scene->vehicleProperties() = VehicleProperties(0.1, 0.1, 2, 0.5); }
};

TEST_F(RigTest, IsBuiltToItsRecords) {
    EXPECT_THAT(tractor().pivot(), isAt(0, 4.5));
    EXPECT_THAT(tractor().globalToLocal(tractor().hitch()), isAt(0, 100));
    EXPECT_THAT(tractor().globalToLocal(tractor().frontAxleCenterGlobal()), isAt(0, -100));
    // The outline has a notch at the back: the cab ends at y = 38, while the fairings, 4 units
    // wide on either side, reach on to 48.
    EXPECT_THAT(tractor().collisionBounds().points(),
                ElementsAre(isAt(-42.5, -140), isAt(42.5, -140), isAt(42.5, 48), isAt(38.5, 48), isAt(38.5, 38),
                            isAt(-38.5, 38), isAt(-38.5, 48), isAt(-42.5, 48)));
    EXPECT_THAT(tractor().rearBounds().points(),
                ElementsAre(isAt(-42.5, 61.5), isAt(42.5, 61.5), isAt(42.5, 138.5), isAt(-42.5, 138.5)));
    EXPECT_THAT(scene->trailer().collisionBounds().points(),
                ElementsAre(isAt(-42.5, -229.75), isAt(42.5, -229.75), isAt(42.5, 300.25), isAt(-42.5, 300.25)));
    EXPECT_THAT(scene->trailer().globalToLocal(tractor().hitch()), isAt(0, -199.75));

    // The trailer's origin lies midway between the kingpin and the middle of its two axles, which
    // are 41 units apart. At 42 feet the hitch is therefore (420 - 20.5) / 2 = 199.75 units ahead
    // of it, and at 40 feet (400 - 20.5) / 2 = 189.75. The change shows once refreshProperties()
    // has run.
    scene->trailerProperties().setCurrentKCRA(40);
    scene->refreshProperties();
    EXPECT_THAT(scene->trailer().globalToLocal(tractor().hitch()), isAt(0, -189.75));
    vehicles->setSelectedIndex(1);
    EXPECT_THAT(tractor().pivot(), isAt(0, 2));
}

TEST_F(RigTest, DrawsEachPartInItsPlace) {
    const auto expectParts = [](const Sprite& vehicle, const std::vector<Rect>& expected) {
        std::vector<Rect> parts;
        for (const auto& child : vehicle.children()) {
            const Rect box = child->bounds();
            // Rounding to hundredths lets the boxes be compared exactly. Children without width
            // are passed over, and the order of the rest counts too.
            const auto tidy = [](double length) { return std::round(length * 100) / 100; };
            if (box.width > 0) parts.push_back({tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)});
        }
        EXPECT_EQ(parts, expected);
    };
    expectParts(tractor(), {{-14, 38, 28, 111},      // the frame
                            {-42.5, -116.5, 10, 33}, // the steer tyres
                            {32.5, -116.5, 10, 33},
                            {-42.5, 61.5, 20, 33}, // the drive tyres
                            {-42.5, 105.5, 20, 33},
                            {22.5, 61.5, 20, 33},
                            {22.5, 105.5, 20, 33},
                            {-42.5, -140, 85, 178}, // the cab and its fairings
                            {-42.5, 38, 4, 10},
                            {38.5, 38, 4, 10}});
    // The last box, 8 units square, is centred on (0, -199.75), the point where the trailer meets
    // the hitch.
    expectParts(scene->trailer(), {{-42.5, 203.75, 20, 33}, // the tyres
                                   {-42.5, 162.75, 20, 33},
                                   {22.5, 203.75, 20, 33},
                                   {22.5, 162.75, 20, 33},
                                   {-42.5, -229.75, 85, 530}, // the body and the kingpin
                                   {-4, -203.75, 8, 8}});
}

TEST_F(RigTest, EveryPresetHasItsSteeringLimitAndRollsStraight) {
    for (int index = 0; const double limit : {0.6705, 0.7160, 0.7340, 0.6787, 0.7470}) {
        vehicles->setSelectedIndex(index++);
        EXPECT_NEAR(scene->vehicleProperties().maxSteeringAngle, limit, 5e-5);
        const Point start = tractor().position();
        tractor().setCurrentSpeed(2);
        // At a speed of 2 the tractor covers 80 in 40 frames, to the left as it is turned by -PI /
        // 2. Speed is measured on the stage, so a step on the trailer is 2 divided by the graphics
        // scale.
        frames(40);
        EXPECT_THAT(tractor().position(), isAt(start.x - 80, start.y));
        EXPECT_NEAR(tractor().rotation(), -PI / 2, 1e-12);
        // The trailer settles one step behind the hitch.
        EXPECT_THAT(scene->trailer().globalToLocal(tractor().hitch()), isAt(0, -199.75 - 2 / scene->graphicsScale()));
    }
}

TEST_F(RigTest, OperationsChangeSpeedAndSteering) {
    struct Case {
        double speed, steer;
        void (*operate)(Tractor&);
        double newSpeed, newSteer;
    };
    // Against the motion, accelerate() and reverse() change the speed by 0.6 and 0.62 here instead
    // of the step of 0.1. Coasting keeps 0.96 of the speed, 0.03 becoming 0.0288, and drops a
    // small remainder to 0. Percentages are shares of the limit: turnTowards(0.5) aims at 0.25 and
    // moves at most 0.1 towards it. The case that lowers the top speed has to stay last, as those
    // before it need a top speed of 2.
    const Case cases[] = {
        {-1, 0, [](Tractor& t) { t.accelerate(); }, -0.4, 0},
        {1.95, 0, [](Tractor& t) { t.accelerate(); }, 2, 0},
        {1, 0, [](Tractor& t) { t.reverse(); }, 0.38, 0},
        {-1, 0, [](Tractor& t) { t.reverse(20); }, -2, 0},
        {0.03, 0, [](Tractor& t) { t.decelerate(); }, 0.0288, 0},
        {-0.026, 0, [](Tractor& t) { t.decelerate(); }, 0, 0},
        {0, 0.45, [](Tractor& t) { t.turnOneTickRight(); }, 0, 0.5},
        {0, 0, [](Tractor& t) { t.turn(-3); }, 0, -0.3},
        {0, 0.2, [](Tractor& t) { t.turnTowards(0.5); }, 0, 0.25},
        {0, 0.2, [](Tractor& t) { t.turnTowards(-2); }, 0, 0.1},
        {0, 0, [](Tractor& t) { t.setTurnPercentage(-5); }, 0, -0.5},
        {2, 0.5, [](Tractor& t) { t.advanceFrame(0); }, 2, 0.5},
        {1, 0.5, [](Tractor& t) { t.AbstractVehicle::reduceTurn(); }, 1, 0.4925},
        {1, 0, [](Tractor& t) { t.setSpeedPercentage(-1), t.advanceFrame(0); }, 0.9, 0},
        {1.95, 0, [](Tractor& t) { t.setSpeedPercentage(1.5), t.advanceFrame(0); }, 2, 0},
        {1, 0, [](Tractor& t) { t.setSpeedPercentage(1), t.stop(), t.advanceFrame(0); }, 0, 0},
        {-2, 0, [](Tractor& t) { t.vehicleProperties().setMaxSpeed(1), t.advanceFrame(0); }, -1, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Clears a speed that an earlier case has asked for with setSpeedPercentage(), which would
        // otherwise go on working in later frames.
        tractor().stop();
        tractor().setCurrentSpeed(each.speed);
        // The steering is given as a share of the largest angle, so 0.45 becomes 0.9.
        tractor().setTurnPercentage(each.steer / 0.5);
        each.operate(tractor());
        EXPECT_NEAR(tractor().currentSpeed(), each.newSpeed, 1e-12);
        EXPECT_NEAR(tractor().steerAngle(), each.newSteer, 1e-12);
    }
    // The last case has left the top speed at 1. Unlike accelerate(), which stops at the limit,
    // this setter refuses a speed beyond it, and also NaN, which a plain comparison with the
    // limits would not catch.
    EXPECT_THROW(tractor().setCurrentSpeed(1.01), ArgumentError);
    EXPECT_THROW(tractor().setCurrentSpeed(NOT_A_NUMBER), ArgumentError);
}

TEST_F(RigTest, LogsEachOperationOnceWhileItRecords) {
    EXPECT_THROW(tractor().startRecording(), IllegalOperationError); // before the first drive there is none
    states.toggleState();
    frames(3);
    tractor().accelerate(5);
    tractor().reverse();
    tractor().turnOneTickLeft();
    frames();
    scene->vehicleProperties().setMaxSpeed(1.5);
    tractor().stop();
    states.toggleState();
    tractor().accelerate();
    scene->vehicleProperties().setMaxSpeed(1);
    // accelerate(5) makes one entry with the value 5, a tick to the left is a turn of -1, and
    // stop() is a speed of 0. What follows the second toggle is not logged.
    EXPECT_THAT(loggedEntries(), ElementsAre(StartsWith("changeMaxSpeed "), "accelerate 5@3", "reverse 1@3",
                                             "turn -1@3", "changeMaxSpeed 1.5@4", "currentSpeed 0@4"));
}

TEST_F(RigTest, LeavesIdleTimeOutOfTheLog) {
    states.toggleState();
    frames(200);
    tractor().setTurnPercentage(0);
    tractor().decelerate();
    EXPECT_EQ(scene->getLastRecording()->isRecording(), IS_WEB); // untouched sliders call these all the time

    tractor().accelerate();
    // Of the 200 idle frames only 120 count. From here on the tractor moves, so the next 200 count
    // in full and the last entry falls on 320.
    EXPECT_EQ(loggedEntries().back(), "accelerate 1@120");
    frames(200);
    tractor().centerWheels();
    EXPECT_EQ(loggedEntries().back(), "centerWheels 0@320");
}

} // namespace
} // namespace quillane::app
