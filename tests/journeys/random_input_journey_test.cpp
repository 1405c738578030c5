// Keys, fingers and resizes in any order. The seeds are fixed, so a failure repeats.
#include <random>

#include "journeys/journey.h"

namespace quillane::app {
namespace {

// Pointer ids run from 0 to 2, and findTheWayBack lifts all three.
constexpr int FINGERS = 3;
// SPACE and ENTER stand twice, so each is drawn 2 times in 12 and the other keys once in 12.
constexpr int KEYS[] = {keys::UP,    keys::DOWN,   keys::LEFT, keys::SPACE, keys::SPACE, keys::ENTER,
                        keys::ENTER, keys::ESCAPE, keys::TAB,  keys::BACK,  'R',         '3'};
// The last entry gives a window without area, for which the test skips its checks of what shows.
constexpr std::pair<int, int> WINDOWS[] = {{1024, 600}, {2400, 1080}, {800, 600}, {500, 900}, {3000, 500}, {0, 0}};

class RandomInputJourney : public Journey, public testing::WithParamInterface<int> {
protected:
    // The limit must be above 0, so somewhere() rules out an empty list before it draws from it.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    /// Mostly on a text or on a picture that may be a control.
    Point somewhere() {
        std::vector<hosts::ViewItem> items = view();
        std::erase_if(items, [](const hosts::ViewItem& item) {
            return item.text.empty() && !item.texture.ends_with("Icon") && !item.texture.ends_with("Button") &&
                   item.texture != "Arrow";
        });
        // One draw in ten, or an empty view, gives a whole-numbered point from (0, 0) to (1023,
        // 599), whatever the window's size is by then.
        if (items.empty() || below(10) == 0) return {1.0 * below(1024), 1.0 * below(600)};
        return items[below(items.size())].box.center();
    }

    // One draw from 0 to 99 picks the action: 45 in 100 click, 10 press, 3 move, 12 release, 3
    // hold a key down, 7 press a key, 2 resize, 1 loses focus, and 17 let 0 to 24 frames pass.
    void act() {
        const auto finger = static_cast<PointerId>(below(FINGERS));
        const int key = KEYS[below(std::size(KEYS))];
        const std::size_t choice = below(100);
        if (choice < 45) return click(somewhere());
        // The point is kept so that a later release happens where the finger was last put. Nothing
        // pairs presses with releases.
        if (choice < 55) return pressPointer(finger, fingers_[finger] = somewhere());
        if (choice < 58) return movePointer(finger, fingers_[finger] = somewhere());
        if (choice < 70) return releasePointer(finger, fingers_[finger]);
        // No key up follows here, so the key can stay down through later actions.
        if (choice < 73) return void(engine().keyDown(key));
        if (choice < 80) return void(pressKey(key));
        if (choice < 82)
            return std::apply([this](int w, int h) { engine().resizeWindow(w, h); },
                              WINDOWS[below(std::size(WINDOWS))]);
        if (choice < 83) return engine().loseFocus();
        frames(static_cast<int>(below(25)));
    }

    /// Only by what shows: no key.
    void findTheWayBack() {
        // Comes first, because the click at (1020, 597) below counts on this size.
        engine().resizeWindow(1024, 600);
        for (PointerId finger = 0; finger < FINGERS; ++finger) releasePointer(finger, fingers_[finger]);
        engine().loseFocus();
        // Closing one dialog may uncover another, so the whole search runs three times.
        for (int round = 0; round < 3; ++round) {
            frames(10);
            for (const std::string_view text : {"Cancel", "No", "Close", "OK", "Back"}) {
                if (showsText(text)) clickText(text);
            }
            click({1020, 597}); // outside every list
            if (showsPicture("StopButton")) clickPicture("StopButton");
            if (showsPicture("RoundButton")) clickPicture("RoundButton");
        }
    }

private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    Point fingers_[FINGERS];
};

// A recording is saved first, so that the random input has a replay to start.
TEST_P(RandomInputJourney, NeverMixesTheViewsAndTheSetupViewCanBeReachedAgain) {
    start();
    drive(60);
    clickText("Save Replay");
    frames();
    clickText("1. Save new recording...");
    clickText("OK");

    for (int action = 1; action <= 600; ++action) {
        SCOPED_TRACE(action);
        act();
        const bool isReplaying = replayState() != ReplayState::NONE;
        ASSERT_FALSE(isDriving() && isReplaying);
        if (mainStage().stageWidth() > 0 && mainStage().stageHeight() > 0) {
            ASSERT_EQ(showsText("Save Replay"), isDriving());
            ASSERT_EQ(showsPicture("StopButton"), isReplaying);
        }
        // The way back is tried after actions 100, 200 and so on up to 600.
        if (action % 100 != 0) continue;

        findTheWayBack();
        ASSERT_TRUE(showsSetupView()) << testing::PrintToString(shownTexts());
        // Reaching the setup view is not enough: a drive must still gather speed, which input left
        // stuck could prevent.
        drive(5);
        ASSERT_GT(tractor().currentSpeed(), 0) << testing::PrintToString(shownTexts());
        clickText("Reset");
    }
}

// The end of the range is left out, so the seeds are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputJourney, testing::Range(0, 4));

} // namespace
} // namespace quillane::app
