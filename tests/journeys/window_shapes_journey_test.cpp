// The texts of the loading, splash and game screens in windows of every shape, and through a change of shape; and the
// controls of the setup and driving views.
#include "app/game.h"
#include "app/launch.h"
#include "journeys/replay_journey.h"
#include "platform/kit/button.h"
#include "platform/kit/check.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"

namespace quillane::app {
namespace {

std::string describe(const Rect& box) {
    return concat(box.x, ", ", box.y, ", ", box.width, " by ", box.height);
}

struct ShownButton {
    Rect box;
    std::string label;
};

void findButtons(const DisplayObject& object, std::vector<ShownButton>& found) {
    if (!object.visible() || object.alpha() <= 0) return;
    if (const auto* button = dynamic_cast<const kit::Button*>(&object)) {
        found.push_back({button->boundsIn(nullptr), button->label()});
        return;
    }
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children()) findButtons(*child, found);
    }
}

struct ShownControl {
    Rect box;
    std::string name;
    bool isOfTheLot = false;
};

/// What the learner can read or touch: buttons, check boxes, fields, labels and titles, each as a whole.
void findControls(const DisplayObject& object, std::vector<ShownControl>& found) {
    if (!object.visible() || object.alpha() <= 0) return;
    if (const auto* button = dynamic_cast<const kit::Button*>(&object)) {
        const bool isACheck = dynamic_cast<const kit::Check*>(button) != nullptr;
        const std::string kind = isACheck ? "a check box" : "a button";
        found.push_back({button->boundsIn(nullptr), button->label().empty() ? kind : button->label(), isACheck});
    } else if (const auto* text = dynamic_cast<const kit::TextRenderer*>(&object)) {
        found.push_back({text->boundsIn(nullptr), text->text()});
    } else if (const auto* input = dynamic_cast<const kit::TextInput*>(&object)) {
        found.push_back({input->boundsIn(nullptr), concat("the field of ", input->text())});
    } else if (dynamic_cast<const kit::Slider*>(&object)) {
        std::vector<ShownControl> parts; // the thumb lies on the track
        for (const auto& child : static_cast<const Sprite&>(object).children()) findControls(*child, parts);
        Extent slider;
        for (const ShownControl& part : parts) slider.include(part.box, {});
        if (!parts.empty()) found.push_back({slider.rect(), "a slider"});
    } else if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children()) findControls(*child, found);
    }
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

class WindowShapes : public WindowShapeJourney, public testing::WithParamInterface<Size> {
protected:
    WindowShapes() { windowSize = GetParam(); }

    /// A text may touch a button or an edge.
    static bool overlaps(const Rect& a, const Rect& b) {
        constexpr double TOUCH = 0.5;
        return a.intersection(b).width > TOUCH && a.intersection(b).height > TOUCH;
    }

    void expectTextsFit(std::string_view screen) {
        SCOPED_TRACE(screen);
        std::vector<ShownButton> buttons;
        findButtons(mainStage(), buttons);
        const Rect window{0, 0, windowSize.width, windowSize.height};
        for (const hosts::ViewItem& item : view()) {
            if (item.text.empty()) continue;
            const Rect inWindow = engine().stageToWindow().apply(item.box);
            EXPECT_EQ(window.intersection(inWindow), inWindow) << item.text << " at " << describe(inWindow);
            bool isALabel = false; // the mobile edition's tractor picker is narrower than some names, by design
            for (const ShownButton& button : buttons) {
                const bool isItsLabel = button.box.intersection(item.box) == item.box;
                isALabel |= isItsLabel;
                EXPECT_TRUE(isItsLabel || !overlaps(button.box, item.box))
                    << item.text << " under " << button.label << " at " << describe(button.box);
            }
            EXPECT_TRUE(isALabel || item.text.find("…") == std::string::npos) << item.text << " is cut short";
        }
    }
};

TEST_P(WindowShapes, NoTextRunsPastTheWindowOrUnderAButton) {
    startEngine(toInt(windowSize.width), toInt(windowSize.height));
    app::launch();
    engine().reportLoadProgress(1, 2);
    frames(2);
    expectTextsFit("loading");

    launch();
    ASSERT_TRUE(runUntil([] { return Game::currentSession() != nullptr; }, 60));
    frames(3);
    expectTextsFit("splash");
    clickText("Start");
    frames();
    expectTextsFit("setup");
    for (const char* panel : {"Truck", "Lot"}) {
        clickText(panel);
        frames();
        expectTextsFit(panel);
    }
    clickText("Lot");

    drive(5);
    expectTextsFit("driving");
    driveIntoObstacle(1, -1);
    frames(80); // the notice has grown
    ASSERT_TRUE(showsText("Collision"));
    expectTextsFit("collision");

    saveAndReplay();
    frames(5);
    expectTextsFit("replay");
    playToTheEnd();
    frames(80);
    ASSERT_TRUE(showsText("Collision"));
    expectTextsFit("end of the replay");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapes,
                         testing::Values(Size{400, 800}, Size{800, 900}, Size{1024, 768}, Size{2560, 1080},
                                         Size{1080, 2400}, Size{2400, 1080}, Size{800, 480}, Size{360, 640}),
                         [](const auto& info) {
                             return concat(toInt(info.param.width), "x", toInt(info.param.height));
                         });

/// From the narrowest window that a phone or a desktop gives, to five times as wide as high and as high as wide, and
/// the common shapes that the others must not disturb.
class ControlsInWindowShapes : public WindowShapes {
protected:
    static bool within(const Rect& inner, const Rect& outer) {
        constexpr double TOUCH = 0.5;
        return inner.x > outer.x - TOUCH && inner.y > outer.y - TOUCH && inner.right() < outer.right() + TOUCH &&
               inner.bottom() < outer.bottom() + TOUCH;
    }

    void expectControlsApart(std::string_view screen) {
        SCOPED_TRACE(screen);
        std::vector<ShownControl> controls;
        findControls(mainStage(), controls);
        const Rect stage{0, 0, double(mainStage().stageWidth()), double(mainStage().stageHeight())};
        // The lot's row of spaces runs on beyond the stage in most windows, and its check boxes are cut off with it.
        std::erase_if(controls, [&](const ShownControl& control) { return !overlaps(control.box, stage); });
        for (auto one = controls.begin(); one != controls.end(); ++one) {
            EXPECT_TRUE(one->isOfTheLot || within(one->box, stage))
                << one->name << " at " << describe(one->box) << " on a stage of " << describe(stage);
            for (auto other = std::next(one); other != controls.end(); ++other) {
                EXPECT_FALSE(overlaps(one->box, other->box)) << one->name << " at " << describe(one->box) << " and "
                                                             << other->name << " at " << describe(other->box);
            }
        }
    }
};

TEST_P(ControlsInWindowShapes, NoControlOverlapsAnotherOrRunsPastTheStage) {
    start();
    expectControlsApart("setup");
    for (const char* panel : {"Truck", "Lot"}) {
        clickText(panel);
        frames();
        expectControlsApart(panel);
    }
    clickText("Lot");
    drive(5);
    expectControlsApart("driving");
    // The thumbs as high as they go: full speed ahead on full right lock.
    hold(1, 1);
    frames(5);
    expectControlsApart("driving, held at the top");
    letGo();
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsInWindowShapes,
                         testing::Values(Size{320, 480}, Size{320, 640}, Size{340, 800}, Size{320, 1600},
                                         Size{400, 800}, Size{1080, 2400}, Size{800, 600}, Size{1024, 600},
                                         Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080}, Size{900, 300},
                                         Size{1000, 220}, Size{2000, 400}, Size{1600, 320}),
                         [](const auto& info) {
                             return concat(toInt(info.param.width), "x", toInt(info.param.height));
                         });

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

TEST_F(WindowShapeJourney, TheListOfReplaysKeepsItsIconsInANarrowWindow) {
    windowSize = {400, 800};
    start();
    clickText("Replays");
    frames();
    const Rect window{0, 0, windowSize.width, windowSize.height};
    int icons = 0;
    for (const hosts::ViewItem& item : view()) {
        if (!item.texture.ends_with("Icon")) continue;
        const Rect inWindow = engine().stageToWindow().apply(item.box);
        EXPECT_EQ(window.intersection(inWindow), inWindow) << item.texture << " at " << describe(inWindow);
        ++icons;
    }
    EXPECT_GE(icons, IS_WEB ? 10 : 7); // an import icon on each empty row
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
