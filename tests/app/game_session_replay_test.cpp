#include <numbers>
#include <random>

#include "app/recording/stored_form.h"
#include "platform/runtime/amf/value.h"
#include "platform/runtime/file_system.h"
#include "support/scene_test.h"

namespace quillane::app {
namespace {

using Action = RecordableVehicleAction;
using testing::ElementsAre;
using testing::IsEmpty;

class ReplayTest : public SceneTest {
protected:
    ReplayTest() { scene->setVisible(false); } // which spares the draw lists

    static SerializableRecording sample() { return decodeReplay(readFile(testDataPath("hard-left.qlx"), 1 << 20)); }

    /// Where the rig stands and what it has hit.
    std::vector<double> outcome() const {
        const Trailer& trailer = scene->trailer();
        const Point contact = scene->contact().value_or(Point{-1, -1});
        return {tractor().x(), tractor().y(), tractor().rotation(), trailer.x(), trailer.y(), trailer.rotation(),
                contact.x,     contact.y};
    }

    /// Runs on into the frame after the last entry, in which a hit is found.
    std::vector<double> playToTheEnd() {
        frames(scene->replayFramesLeft() + 1);
        EXPECT_EQ(scene->replayState(), ReplayState::FINISHED);
        return outcome();
    }

    /// Holds the controls of the edition, each at -1 to 1, for some frames or until a hit.
    void hold(double pedal, double wheel, int frameCount) {
        for (int i = 0; i < frameCount && !scene->contact(); ++i) {
            frames();
            IS_WEB ? holdKeys(pedal, wheel) : holdSliders(pedal, wheel);
        }
    }

    void holdKeys(double pedal, double wheel) {
        if (wheel != 0) tractor().turn(wheel > 0 ? 1 : -1);
        if (pedal > 0) tractor().accelerate();
        if (pedal < 0) tractor().reverse();
        if (pedal == 0 && tractor().currentSpeed() != 0) tractor().decelerate();
    }

    void holdSliders(double pedal, double wheel) {
        tractor().setTurnPercentage(wheel);
        if (pedal * tractor().currentSpeed() < 0) tractor().setCurrentSpeed(0);
        pedal == 0 ? tractor().decelerate() : tractor().setSpeedPercentage(pedal);
    }

    /// Ends the drive, and checks that its file plays alike however it is played, whatever is shown before it and on
    /// whichever stage.
    void expectTheReplayToMatch() {
        tractor().stop();
        frames();
        const std::vector<double> driven = outcome();
        scene->stopRecording();
        const Bytes file = encodeReplay(scene->buildSerializableRecording(*scene->getLastRecording()));
        states.toggleState();
        vehicles->setSelectedIndex(pick(5));
        chooseLot(Scenarios::getAllScenarios()[pick(8)]->name());
        const auto [width, height] = STAGES[pick(std::size(STAGES))];
        resize(width, height);
        frames(12);

        scene->loadReplay(decodeReplay(file));
        expectTheLotToFitTheWindow();
        EXPECT_EQ(playToTheEnd(), driven);

        resize(700, 450);
        expectTheLotToFitTheWindow();
        scene->restartReplay();
        for (const int frameCount : {3, scene->replayFramesTotal() / 2}) {
            frames(frameCount);
            scene->pauseReplay();
            frames(15);
            scene->resumeReplay();
        }
        resize(1400, 600);
        EXPECT_EQ(playToTheEnd(), driven);
        resize(1024, 600);
        scene->quitReplay();
    }

    int pick(int count) { return static_cast<int>(random() % count); }

    /// Those of windows from 800x600 to 2560x1080 in the web edition, and of phones from 9:20 upright to 4:3.
    static constexpr std::pair<int, int> STAGES[] = {{799, 600},  {1024, 600}, {1422, 600},
                                                     {1024, 460}, {1024, 768}, {1024, 2275}};

    std::mt19937 random{7};
};

TEST_F(ReplayTest, AFileFromAnotherEncoderEndsWhereItShould) {
    resize(1422, 600);
    scene->loadReplay(sample());
    EXPECT_EQ(scene->replayFramesTotal(), 266);
    EXPECT_EQ(scene->layout().stageWidth(), 1024); // which its start position tells
    EXPECT_EQ(scene->layout().stageHeight(), 600);
    if constexpr (IS_MOBILE) return; // whose dock is higher

    frames(265);
    EXPECT_THAT(takeEvents(), ElementsAre("playbackStarted"));
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("playbackFinished"));
    frames();
    EXPECT_THAT(takeEvents(), ElementsAre("hitObstacle"));
    EXPECT_THAT(tractor().position(), isAt(586.074535, 304.996992, 1e-6));
    EXPECT_THAT(scene->trailer().position(), isAt(712.821323, 295.662924, 1e-6));
    EXPECT_THAT(scene->contact().value(), isAt(526.343757, 335, 1e-6));
}

TEST_F(ReplayTest, RandomDrivesInEveryLotReplayToTheLastBit) {
    constexpr int DRIVES = 24;
    int hits = 0;
    for (int drive = 0; drive < DRIVES; ++drive) {
        const IParkingScenario& lot = *Scenarios::getAllScenarios()[drive % 8];
        SCOPED_TRACE(concat(drive, " in ", lot.name()));
        const auto [width, height] = STAGES[drive % std::size(STAGES)];
        resize(width, height);
        vehicles->setSelectedIndex(pick(5));
        scene->trailerProperties().setCurrentKCRA(37.5 + pick(19) / 2.0);
        chooseLot(lot.name(), lot.maxVerticalSpacing() - pick(20), lot.minHorizontalSpacing() + pick(11) / 2.0);
        for (const auto& trailer : parkedTrailers()) trailer->setEnabled(pick(DRIVES) >= drive);

        states.toggleState();
        for (int leg = 0; leg < 6; ++leg) {
            if (pick(3) == 0) scene->vehicleProperties().setMaxSpeed((3 + pick(7)) * 0.11 * scene->maxSpeed());
            if (pick(4) == 0) { // a window resized, or a phone turned
                const auto [otherWidth, otherHeight] = STAGES[pick(std::size(STAGES))];
                resize(otherWidth, otherHeight);
            }
            if (pick(6) == 0) hold(0, 0, 250);
            hold(pick(3) == 0 ? -0.8 : 1, (pick(5) - 2) / 2.0, 30 + pick(120));
        }
        hits += scene->contact().has_value();
        expectTheReplayToMatch();
    }
    EXPECT_THAT(hits, testing::AllOf(testing::Gt(DRIVES / 4), testing::Lt(DRIVES)));
    EXPECT_TRUE(hasLogged("Pausing due to inactivity!"));
}

TEST_F(ReplayTest, ADriveThatPushesAgainstTheDockReplaysToTheLastBit) {
    struct Leg {
        double pedal, wheel;
        int frameCount;
    };
    const std::vector<Leg> cabFirst{{1, -1, 160}, {1, 1, byEdition(67, 0)}, {1, 0, 500}};
    const std::vector<Leg> trailerFirst{
        {1, 0, 500}, {0, 0, 120}, {-1, byEdition(1.0, 0.3), 60}, {-1, -1, byEdition(60, 0)}, {-1, 0, 600}};
    for (const auto& [lot, farWall, legs] : {std::tuple{BACK_IN, 135, cabFirst}, {PARALLEL, 50, trailerFirst}}) {
        SCOPED_TRACE(lot);
        chooseLot(lot, farWall);
        emptyTheRow();
        states.toggleState();
        scene->vehicleProperties().setMaxSpeed(1);
        for (const Leg& leg : legs) hold(leg.pedal, leg.wheel, leg.frameCount);
        ASSERT_FALSE(scene->contact());
        ASSERT_LT(std::abs(tractor().currentSpeed()), 0.01);
        expectTheReplayToMatch();
    }
}

TEST_F(ReplayTest, APauseNeitherMovesAHitNorDrivesOnThroughIt) {
    SerializableRecording record = sample();
    record.tractorX = 60; // in the left wall from the start
    scene->loadReplay(record);
    const std::vector<double> unpaused = playToTheEnd();
    ASSERT_TRUE(scene->contact());

    scene->restartReplay();
    for (const int frameCount : {4, 50}) {
        frames(frameCount);
        scene->pauseReplay();
        frames(20);
        EXPECT_EQ(scene->replayState(), ReplayState::PAUSED);
        scene->resumeReplay();
    }
    EXPECT_EQ(playToTheEnd(), unpaused);
}

TEST_F(ReplayTest, ClosingBringsBackTheSetUpAtTheStagesNewSize) {
    vehicles->setSelectedIndex(2);
    chooseLot("45° Pull-Through", 100, 14.5);
    parked(0).setEnabled(false);
    const VehicleRecording noDrive(share(scene->vehicleProperties()));
    SerializableRecording before = scene->buildSerializableRecording(noDrive);
    EXPECT_THROW(scene->replayFramesLeft(), Error);

    VehicleProperties& limits = scene->vehicleProperties();
    double announcedSpeed = 0;
    limits.listen(VehicleEvent::MAX_SPEED_CHANGED, scene, [&] { announcedSpeed = limits.maxSpeed(); });
    scene->loadReplay(sample());
    EXPECT_EQ(announcedSpeed, sample().vehicleProperties->maxSpeed());
    EXPECT_FALSE(parked(0).cbToggle().visible());
    frames(5);
    scene->restartReplay();
    resize(780, 600);
    playToTheEnd();
    scene->quitReplay();
    scene->quitReplay();
    scene->restartReplay();
    EXPECT_THAT(takeEvents(), ElementsAre("playbackStarted", "playbackRewound", "playbackFinished", "hitObstacle",
                                          "closedRecording"));

    const SerializableRecording after = scene->buildSerializableRecording(noDrive);
    EXPECT_DOUBLE_EQ(after.graphicsScale, 0.3);
    EXPECT_EQ(after.stageWidth, 780);
    before.graphicsScale = after.graphicsScale;
    before.tractorX = after.tractorX;
    before.stageWidth = after.stageWidth;
    EXPECT_EQ(after, before);
    EXPECT_NEAR(scene->topWall()->width(), 780, 1e-9);
    EXPECT_TRUE(parked(0).cbToggle().visible());
    EXPECT_EQ(scene->replayState(), ReplayState::NONE);
    EXPECT_FALSE(scene->contact());
    if constexpr (IS_MOBILE) {
        EXPECT_THROW(scene->replayFramesTotal(), Error);
    }
}

TEST_F(ReplayTest, ASparseRecordPlaysInTheLotsOwnLayoutAndSkipsWhatIsRefused) {
    SerializableRecording record = sample();
    record.graphicsScale = record.tractorX = NOT_A_NUMBER;
    record.lotSettings = {"60° Back-In", 120, 12, std::vector{true}}; // the others as the lot has them
    record.actions = {Action::CURRENT_SPEED, Action::CURRENT_SPEED, Action::MAX_SPEED, Action::TURN_TOWARDS};
    record.values = {0.5, 99, 0.25, 1};
    record.frameTimes = {0, 1, 3, 5};
    scene->loadReplay(record);
    EXPECT_FALSE(parked(7).isEnabled());
    for (int run = 0; run < 2; ++run, scene->restartReplay()) {
        playToTheEnd();
        EXPECT_NEAR(tractor().x(), 1024 - 1024 / 235.0 * 64.9 - 1.5, 1e-9);
        EXPECT_EQ(tractor().steerAngle(), 0.01);
        EXPECT_EQ(scene->replayFramesLeft(), 0);
    }
    scene->quitReplay();

    record.init({}, {}, {}, *record.vehicleProperties, record.tractorProperties, record.trailerProperties);
    scene->loadReplay(record);
    EXPECT_EQ(scene->replayFramesTotal(), -1);
    frames();
    EXPECT_EQ(scene->replayState(), ReplayState::FINISHED);
}

TEST_F(ReplayTest, AHostileRecordIsRefusedBeforeAnythingChanges) {
    using Record = SerializableRecording;
    void (*const damages[])(Record&) = {
        [](Record& r) { r.tractorProperties.reset(); },
        [](Record& r) { r.trailerProperties.reset(); },
        [](Record& r) { r.vehicleProperties.reset(); },
        [](Record& r) { r.lotSettings.reset(); },
        [](Record& r) { r.actions.reset(); },
        [](Record& r) { r.values->pop_back(); },
        [](Record& r) { r.frameTimes->push_back(999); },
        [](Record& r) { r.frameTimes->front() = -1; },
        [](Record& r) { r.frameTimes->back() = 3; },
        [](Record& r) { r.values->back() = NOT_A_NUMBER; },
        [](Record& r) { r.values->front() = -1; }, // the top speed
        [](Record& r) { r.graphicsScale = 1e-12; },
        [](Record& r) { r.graphicsScale = 1e12; },
        [](Record& r) { r.graphicsScale = NOT_A_NUMBER; },
        [](Record& r) { r.tractorX = NOT_A_NUMBER; },
        [](Record& r) { r.tractorProperties->setWheelBase(0); },
        [](Record& r) { r.tractorProperties->unitScale = INFINITE; },
        [](Record& r) { r.trailerProperties->setTrailerLength(1e300); },
        [](Record& r) { r.vehicleProperties->acceleration = INFINITE; },
        [](Record& r) { r.vehicleProperties->setMaxSpeed(-1); },
        [](Record& r) { r.lotSettings->scenarioName.reset(); },
        [](Record& r) { r.lotSettings->selectedObstacleTrailers.reset(); },
        [](Record& r) { r.lotSettings->scenarioName = "Alley Dock"; },
        [](Record& r) { r.lotSettings->farWallDistance = 0; },
        [](Record& r) { r.lotSettings->farWallDistance = 2'000'000'000; },
        [](Record& r) { r.lotSettings->parkingSpaceWidth = -12; },
    };
    chooseLot(PARALLEL);
    const std::vector<double> before = outcome();
    for (const auto& damage : damages) {
        Record record = sample();
        damage(record);
        EXPECT_THROW(scene->loadReplay(record), FormatError) << &damage - damages;
    }
    EXPECT_EQ(outcome(), before);

    states.toggleState();
    EXPECT_THROW(scene->loadReplay(sample()), IllegalOperationError);
    EXPECT_EQ(scene->scenario()->name(), PARALLEL);
    EXPECT_EQ(scene->replayState(), ReplayState::NONE);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

/// The record of a drive that did not move, on the stage as it is, with some members changed.
class StageTest : public ReplayTest {
protected:
    SerializableRecording changed(const std::vector<amf::Member>& changes) const {
        amf::Value record = amf::decode(written);
        for (const amf::Member& change : changes) {
            for (amf::Member& member : std::get<amf::TypedObject>(record).members) {
                if (member.name == change.name) member.value = change.value;
            }
        }
        return decodeReplay(amf::encode(record));
    }

    const VehicleRecording noDrive{share(scene->vehicleProperties())};
    const Bytes written = encodeReplay(scene->buildSerializableRecording(noDrive)); // 1024 by 600, dock 30 or 33
    const double startX = decodeReplay(written).tractorX;
};

TEST_F(StageTest, AStageThatNoBuildWritesIsRefused) {
    using amf::Value;
    const std::vector<amf::Member> cases[] = {
        // no whole number of pixels, or none that a stage can have
        {{"stageWidth", 1024.5}},
        {{"stageHeight", 600.5}},
        {{"dockHeight", 30.5}},
        {{"stageWidth", NOT_A_NUMBER}},
        {{"dockHeight", NOT_A_NUMBER}},
        {{"stageWidth", 3e9}},
        {{"stageWidth", 0.0}},
        {{"stageHeight", -600.0}},
        {{"dockHeight", -1.0}},
        // some of the stage, but not all
        {{"dockHeight", Value()}},
        {{"stageWidth", Value()}, {"stageHeight", Value()}},
    };
    const std::vector<double> before = outcome();
    for (const auto& changes : cases) {
        SCOPED_TRACE(&changes - cases);
        EXPECT_THROW(scene->loadReplay(changed(changes)), FormatError);
    }
    EXPECT_EQ(outcome(), before);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

// The build before wrote the stage as it was when the drive was saved, but its start as it was when the drive began,
// and a dock as deep as the check boxes needed, however low the stage.
TEST_F(StageTest, AStageThatItsStartBeliesPlaysAsNoneAndADockLeavesTheStagesTopPixel) {
    constexpr int WINDOW = -1, EDITION = -1; // the present window's height, the edition's dock
    const struct {
        std::vector<amf::Member> changes;
        int width, height, dock;
    } cases[] = {
        {{}, 1024, 600, byEdition(30, 33)},
        {{{"dockHeight", 600.0}}, 1024, 600, 599},
        {{{"dockHeight", 2147483647.0}}, 1024, 600, 599},
        {{{"stageHeight", 20.0}}, 1024, 20, 19},
        {{{"stageWidth", 1025.0}}, 1024, WINDOW, EDITION},
        {{{"stageWidth", 2e9}, {"dockHeight", 600.0}}, 1024, WINDOW, EDITION},
        {{{"stageWidth", 1.0}, {"stageHeight", 1.0}}, 1024, WINDOW, EDITION},
        {{{"tractorX", startX + 1}}, 1025, WINDOW, EDITION},
    };
    resize(900, 700);
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto& [changes, width, height, dock] = each;
        scene->loadReplay(changed(changes));
        EXPECT_EQ(scene->layout().stageWidth(), width);
        EXPECT_EQ(scene->layout().stageHeight(), height == WINDOW ? 700 : height);
        EXPECT_EQ(scene->layout().dockHeight(), dock == EDITION ? byEdition(30, 33) : dock);
        expectTheLotToFitTheWindow();
        frames();
        EXPECT_EQ(scene->replayState(), ReplayState::FINISHED);
        scene->quitReplay();
    }
}

// Each made by the build of b9c4121 through its script tool, in the 90° back-in lot with the first preset: driven
// forward and to the left, the window resized in the course of the drive (web from 1024x600 to 1400x600; mobile from
// 800x480 to 1280x800), saved into the first slot and exported from it. The flat one was driven, without a resize, on a
// mobile window of 3100x100, whose stage is 33 high, lower than its check boxes need; as that window leaves no room for
// the list of slots, its record was built and encoded by that build's own code for a save, called from its script tool.
TEST_F(ReplayTest, ADriveThatTheBuildBeforeWroteAfterAResizePlaysAsThatBuildsOwnReplayOfItEnded) {
    constexpr double HEADING = -std::numbers::pi / 2; // to the left
    const struct {
        std::string_view file;
        std::vector<double> end; // where that build's replay of it left the tractor and the trailer, and what it hit
        std::optional<Point> contact;
        // How much lower this build plays it: on this window's height with this edition's dock where the record's
        // stage is belied, and with a dock that leaves the stage's top pixel where it is not.
        double drop;
    } cases[] = {
        {"resized-web.qlx",
         {706.3760081967494, 304.6558409203287, -1.7579405883220254, 832.663205779296, 295.40216519591405,
          -1.5868349674048883},
         Point{646.7584834055232, 335},
         byEdition(0, -3)},
        {"resized-mobile.qlx",
         {692.0109981789741, 327.7782865017865, -1.7041697563778353, 824.3703096743666, 320.07138896550157,
          -1.5911312796419717},
         std::nullopt,
         byEdition(-37, -40)},
        {"flat-mobile.qlx",
         {990.5102972747283, -14.261111111111111, HEADING, 997.4844986055135, -14.261111111111111, HEADING},
         std::nullopt,
         1},
    };
    for (auto [file, end, contact, drop] : cases) {
        SCOPED_TRACE(file);
        end[1] += drop;
        end[4] += drop;
        const Point hit = contact ? Point{contact->x, contact->y + drop} : Point{-1, -1};
        end.insert(end.end(), {hit.x, hit.y});
        scene->loadReplay(decodeReplay(readFile(testDataPath(file), 1 << 20)));
        expectTheLotToFitTheWindow();
        EXPECT_THAT(playToTheEnd(), testing::Pointwise(testing::DoubleNear(1e-9), end));
        scene->quitReplay();
    }
}

TEST_F(ReplayTest, ADriveOnAnyStageMakesARecordThatPlays) {
    for (const auto& [width, height] : {std::pair{0, 0}, {1, 600}, {80, 600}, {1024, 1}, {2'000'000'000, 600}}) {
        for (const std::string_view lot : {BACK_IN, PULL_THROUGH, PARALLEL}) {
            resize(width, height);
            chooseLot(lot);
            states.toggleState();
            scene->vehicleProperties().setMaxSpeed(0.99 * scene->maxSpeed());
            hold(1, 1, 6);
            resize(height, width); // in the course of the drive
            hold(1, 1, 6);
            scene->stopRecording();
            const Bytes file = encodeReplay(scene->buildSerializableRecording(*scene->getLastRecording()));
            states.toggleState();
            scene->loadReplay(decodeReplay(file));
            playToTheEnd();
            scene->quitReplay();
        }
    }
}

} // namespace
} // namespace quillane::app
