/*
 * Checks the controls of a running replay: pause, rewind, the ways out, the progress bar, the
 * subtitle and a timer label. The fixture drives into an obstacle, saves that drive in the first
 * slot and loads it, so a test begins with the replay at frame 0. The contact point noted while
 * driving is what the replay must reach again, and its appearance in the scene is how the helpers
 * tell that the replay has run to its end. Progress is counted in frames, so tests compare it with
 * the number of frames they let pass.
 */
#include "app/ui/controls/replay_progress_bar.h"
#include "app/ui/controls/replay_timer_label.h"
#include "journeys/journey.h"

namespace quillane::app {
namespace {

// Searches depth first, the container itself included, and gives null when no bar is on the stage,
// which is how a test tells that the replay's controls are gone.
const ReplayProgressBar* findProgressBar(const Sprite& container) {
    if (const auto* bar = dynamic_cast<const ReplayProgressBar*>(&container)) return bar;
    for (const auto& child : container.children()) {
        // Children that are no sprites are passed over.
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (const auto* bar = sprite ? findProgressBar(*sprite) : nullptr) return bar;
    }
    return nullptr;
}

/// Starts with the replay of a collision just loaded.
class ReplayControlsJourney : public Journey {
protected:
    // The order matters: the drive must end in a contact before it is saved, since playToTheEnd
    // waits for one.
    ReplayControlsJourney() {
        start();
        contact = driveIntoObstacle(1, -1);
        clickText("Save Replay");
        frames();
        clickText("1. Save new recording...");
        clickText("OK");
        load();
    }

    // Leaves the replay playing. It needs the setup view, where "Replays" shows, and the name that
    // the save dialog offered for the first slot.
    void load() {
        clickText("Replays");
        frames();
        clickText("1. Recording 1");
    }

    // A failed assertion leaves this helper but not the test that called it.
    void playToTheEnd() {
        ASSERT_TRUE(runUntil([this] { return scene().contact().has_value(); }));
    }
    // Needs a replay on show, because the bar is looked up anew and read at once.
    double progress() { return findProgressBar(mainStage())->value(); }

    /// In the scene, on the toggle and on Reset alike.
    void expectState(ReplayState state) {
        EXPECT_EQ(replayState(), state);
        EXPECT_EQ(showsPicture("PlayButton"), state == ReplayState::PAUSED);
        EXPECT_EQ(showsPicture("PauseButton"), state != ReplayState::PAUSED);
        EXPECT_EQ(showsText("Reset"), IS_WEB && state == ReplayState::FINISHED);
        // At the end the pause picture still shows but no longer takes the press, so the hit test
        // tells what the picture cannot.
        const DisplayObject* hit = mainStage().hitTest(toggle());
        EXPECT_EQ(dynamic_cast<const kit::ToggleButton*>(hit) != nullptr, state != ReplayState::FINISHED);
    }
    // Looks up whichever picture shows now, since a press swaps the two.
    Point toggle() { return pictureBox(showsPicture("PlayButton") ? "PlayButton" : "PauseButton").center(); }

    Point contact;
};

TEST_F(ReplayControlsJourney, PlaysPausesAndFinishesWithItsProgressAndItsOwnNotice) {
    EXPECT_FALSE(showsText("Truck") || showsText("Save Replay") || showsPicture("SliderNub"));
    EXPECT_EQ(progress(), 0);
    frames(20);
    // Neither key may act during a replay: UP must not begin a drive, and BACK must be left
    // unhandled.
    pressKey(keys::UP);
    EXPECT_FALSE(pressKey(keys::BACK) || isDriving());
    expectState(ReplayState::PLAYING);

    click(toggle());
    const Point pausedAt = tractor().position();
    frames(20);
    expectState(ReplayState::PAUSED);
    // Twenty frames ran before the pause and twenty during it, so 20 shows that the pause stopped
    // the count.
    EXPECT_EQ(progress(), 20);
    EXPECT_EQ(tractor().position(), pausedAt);

    click(toggle());
    playToTheEnd();
    frames(5);
    expectState(ReplayState::FINISHED);
    EXPECT_EQ(scene().contact(), contact);
    EXPECT_EQ(progress(), scene().replayFramesTotal());
    EXPECT_TRUE(
        showsText(byEdition("Press 'R' to Rewind, Spacebar to reset", "Use the playback buttons to rewind or exit")));
}

// Runs four cases in one replay. Each ends with the replay playing again, which the next case
// needs for its pause or its run to the end.
TEST_F(ReplayControlsJourney, TheButtonAndTheKeyRewindAlikeFromAPauseAndFromTheEnd) {
    for (const bool isByKey : {false, true}) {
        for (const bool isFromTheEnd : {false, true}) {
            SCOPED_TRACE(concat(isByKey ? "key, " : "button, ", isFromTheEnd ? "end" : "pause"));
            isFromTheEnd ? playToTheEnd() : click(toggle());
            frames(5);
            isByKey ? void(pressKey('R')) : clickPicture("RewindButton");
            frames(3);
            expectState(ReplayState::PLAYING);
            // Three frames after the rewind the bar stands at 3, so counting began again from 0.
            EXPECT_EQ(progress(), 3);
            EXPECT_FALSE(showsText("Collision"));
        }
    }
}

// The ways out are stop from a pause, SPACE from a pause, and the end of the replay, where the web
// edition offers "Reset" and the mobile one is left by the stop button.
TEST_F(ReplayControlsJourney, EachWayOutLeadsToTheSetupViewAndLeavesNothingToTheNextReplay) {
    const std::function<void()> waysOut[] = {
        [this] { click(toggle()), clickPicture("StopButton"); },
        [this] { click(toggle()), pressKey(keys::SPACE); },
        [this] { playToTheEnd(), frames(5), IS_WEB ? clickText("Reset") : clickPicture("StopButton"); },
    };
    for (const auto& leave : waysOut) {
        leave();
        frames(20);
        // The rewind key must do nothing once the replay has been left.
        pressKey('R');
        EXPECT_TRUE(showsSetupView());
        EXPECT_FALSE(showsText("Collision") || findProgressBar(mainStage()));

        drive(10);
        EXPECT_GT(tractor().currentSpeed(), 0);
        clickText("Reset");
        // Gives the next way out a fresh replay to leave.
        load();
        expectState(ReplayState::PLAYING);
    }
}

TEST_F(ReplayControlsJourney, TheProgressBarStaysUnderTheButtonsThroughAResize) {
    engine().resizeWindow(800, 600);
    const Rect bar = findProgressBar(mainStage())->boundsIn(nullptr);
    // The bar ends 9 short of the stage's right edge, at the new size too.
    EXPECT_EQ(bar.right(), mainStage().stageWidth() - 9);
    EXPECT_NEAR(bar.y, pictureBox("StopButton").bottom(), 5);
    EXPECT_NEAR(bar.center().x, pictureBox("StopButton").center().x, 1);
    if constexpr (IS_WEB) {
        EXPECT_GT(textBox("90° Back-In\nPeterbilt 386 Ultracab 72\"").y, bar.bottom());
    }
}

TEST_F(ReplayControlsJourney, TheSubtitleNamesTheReplaysLotAndTractorUntilItCloses) {
    const std::string replays = "90° Back-In\nPeterbilt 386 Ultracab 72\"",
                      learners = "45° Back-In\nKenworth T680 76\"";
    // Leaves the replay to choose another lot and tractor in the setup view, so that the two
    // subtitles differ.
    clickPicture("StopButton");
    clickText("Truck");
    pick("Tractor:", "*Kenworth T680 76\"");
    clickText("Lot");
    pick("Parking Lot:", "45° Back-In");
    clickText("Lot");
    ASSERT_TRUE(showsText(learners));

    load();
    EXPECT_EQ(showsText(replays), IS_WEB); // the mobile edition shows no subtitle during a replay
    EXPECT_FALSE(showsText(learners));
    playToTheEnd();
    EXPECT_EQ(showsText(replays), IS_WEB);
    clickPicture("StopButton");
    // The choices made before the replay must come back when it closes.
    EXPECT_TRUE(showsText(learners));
}

TEST_F(ReplayControlsJourney, ATimerLabelCountsDownAndOutlivesTheReplay) {
    const auto label = mainStage().add<ReplayTimerLabel>(scene());
    animationClock().add(label.get());
    // Leaves 90 frames to play, which the label shows as 1.5 seconds, at 60 frames a second.
    frames(scene().replayFramesTotal() - 90);
    EXPECT_TRUE(showsText("00:01.5"));
    // The label stays on the stage and on the clock after its replay has gone, and one more frame
    // must pass without harm.
    clickPicture("StopButton");
    frames();
}

} // namespace
} // namespace quillane::app
