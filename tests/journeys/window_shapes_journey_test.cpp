// The collision notice through a change of the window's shape.
#include "journeys/replay_journey.h"

namespace quillane::app {
namespace {

std::string describe(const Rect& box) {
    return concat(box.x, ", ", box.y, ", ", box.width, " by ", box.height);
}

class WindowShapeJourney : public Journey {
protected:
    /// Saves the drive that has just ended in the first slot, and plays it.
    void saveAndReplay() {
        clickText("Save Replay");
        frames();
        clickText("1. Save new recording...");
        clickText("OK");
        clickText("Replays");
        frames();
        clickText("1. Recording 1");
    }

    void playToTheEnd() {
        ASSERT_TRUE(runUntil([this] { return replayState() == ReplayState::FINISHED; }));
    }
};

TEST_F(WindowShapeJourney, TheCollisionNoticeStaysInSightWhenTheWindowChangesShape) {
    // A phone turned on its side, or a desktop window made narrow, and back.
    const Size first = byEdition(Size{1280, 720}, Size{1080, 2400}),
               second = byEdition(Size{400, 800}, Size{2400, 1080});
    const auto expectNotice = [this](std::string_view advice) {
        for (const std::string_view line : {std::string_view("Collision"), advice}) {
            const Rect box = textBox(line);
            EXPECT_NEAR(box.center().x, mainStage().stageWidth() / 2.0, 1) << line;
            EXPECT_TRUE(box.y > 0 && box.bottom() < mainStage().stageHeight()) << line << " at " << describe(box);
        }
    };
    const auto resize = [this](Size window) {
        engine().resizeWindow(toInt(window.width), toInt(window.height));
        frames(30);
    };
    windowSize = first;
    start();
    driveIntoObstacle(1, -1);
    frames(80);
    resize(second);
    expectNotice(AppConstants::COLLISION_NOTICE);

    resize(first);
    saveAndReplay();
    playToTheEnd();
    frames(80);
    resize(second);
    expectNotice(AppConstants::REPLAY_COLLISION_NOTICE);
}

using ReplayNotice = ReplayJourney;

TEST_F(ReplayNotice, MakesWayForResetWhenTheReplayEndsAfterTheHit) {
    if (!IS_WEB) GTEST_SKIP() << "Only the web edition shows Reset at the end of a replay";
    engine().resizeWindow(400, 800);
    // An entry long after the hit, as a replay on another stage than its drive's may have.
    SerializableRecording recording = sample();
    recording.actions->push_back(recording.actions->back());
    recording.values->push_back(recording.values->back());
    recording.frameTimes->push_back(recording.frameTimes->back() + 300);
    fillSlot(0, recording);
    openList();
    clickText("1. Sample");
    ASSERT_TRUE(runUntil([this] { return scene().contact().has_value(); }));
    frames(80);
    ASSERT_EQ(replayState(), ReplayState::PLAYING);

    ASSERT_TRUE(runUntil([this] { return replayState() == ReplayState::FINISHED; }));
    frames();
    for (const std::string_view line : {std::string_view("Collision"), AppConstants::REPLAY_COLLISION_NOTICE}) {
        EXPECT_FALSE(textBox(line).intersects(pictureBox("RoundButton"))) << line;
    }
}

} // namespace
} // namespace quillane::app
