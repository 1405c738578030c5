// The texts of the loading, splash and game screens in windows of every shape, and through a change of shape; and the
// controls of the setup and driving views.
#include <filesystem>

#include "app/game.h"
#include "app/launch.h"
#include "app/ui/screens/file_browser_screen.h"
#include "journeys/replay_journey.h"
#include "platform/display/text_field.h"
#include "platform/kit/button.h"
#include "platform/kit/check.h"
#include "platform/kit/pop_up_manager.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"
#include "shared/screens/info_screen_base.h"

namespace quillane::app {
namespace {

std::string describe(const Rect& box) {
    return concat(box.x, ", ", box.y, ", ", box.width, " by ", box.height);
}

/// The screens that hide what lies beneath them, within their bounds, as a modal pop-up's overlay hides all.
bool isACover(const DisplayObject& object) {
    return dynamic_cast<const shared::InfoScreenBase*>(&object) || dynamic_cast<const FileBrowserScreen*>(&object);
}

/// What shows of a box of the object beneath the screens laid over it: the box itself, less a screen that spans it
/// from side to side or from top to bottom. Nothing beneath a modal pop-up's overlay, or wholly beneath a screen.
std::optional<Rect> uncovered(const DisplayObject& object, Rect box) {
    if (kit::PopUpManager::isBlocked(object)) return std::nullopt;
    constexpr double TOUCH = 0.5;
    for (const DisplayObject* below = &object; below->parent(); below = below->parent()) {
        const auto& layers = below->parent()->children();
        for (auto layer = layers.begin() + below->parent()->childIndex(*below) + 1; layer != layers.end(); ++layer) {
            if (!(*layer)->visible() || !isACover(**layer)) continue;
            const Rect cover = (*layer)->boundsIn(nullptr);
            const bool spansWidth = cover.x < box.x + TOUCH && cover.right() > box.right() - TOUCH;
            const bool spansHeight = cover.y < box.y + TOUCH && cover.bottom() > box.bottom() - TOUCH;
            double left = box.x, top = box.y, right = box.right(), bottom = box.bottom();
            if (spansWidth && cover.y < top + TOUCH) top = std::max(top, cover.bottom());
            if (spansWidth && cover.bottom() > bottom - TOUCH) bottom = std::min(bottom, cover.y);
            if (spansHeight && cover.x < left + TOUCH) left = std::max(left, cover.right());
            if (spansHeight && cover.right() > right - TOUCH) right = std::min(right, cover.x);
            if (right - left < TOUCH || bottom - top < TOUCH) return std::nullopt;
            box = {left, top, right - left, bottom - top};
        }
    }
    return box;
}

/// What shows of the object through the clipping of the containers that hold it, such as a list scrolled part way,
/// and beneath the screens laid over it.
std::optional<Rect> shownPart(const DisplayObject& object, std::optional<Rect>& clip) {
    if (!object.visible() || object.alpha() <= 0) return std::nullopt;
    const Rect box = object.boundsIn(nullptr);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && sprite->clipRect()) {
        const Rect own = sprite->transformTo(nullptr).apply(*sprite->clipRect());
        clip = clip ? clip->intersection(own) : own;
    }
    const Rect shown = clip ? box.intersection(*clip) : box;
    if (shown.isEmpty() && !box.isEmpty()) return std::nullopt;
    return uncovered(object, shown);
}

struct ShownButton {
    Rect box;
    std::string label;
};

void findButtons(const DisplayObject& object, std::vector<ShownButton>& found, std::optional<Rect> clip = {}) {
    const std::optional<Rect> shown = shownPart(object, clip);
    if (!shown) return;
    if (const auto* button = dynamic_cast<const kit::Button*>(&object)) {
        found.push_back({*shown, button->label()});
        return;
    }
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children()) findButtons(*child, found, clip);
    }
}

struct ShownControl {
    Rect box;
    std::string name;
    bool isOfTheLot = false;
};

/// What the learner can read or touch: buttons, check boxes, fields, labels and titles, each as a whole.
void findControls(const DisplayObject& object, std::vector<ShownControl>& found, std::optional<Rect> clip = {}) {
    const std::optional<Rect> shown = shownPart(object, clip);
    if (!shown) return;
    if (const auto* button = dynamic_cast<const kit::Button*>(&object)) {
        const bool isACheck = dynamic_cast<const kit::Check*>(button) != nullptr;
        const std::string kind = isACheck ? "a check box" : "a button";
        found.push_back({*shown, button->label().empty() ? kind : button->label(), isACheck});
    } else if (const auto* text = dynamic_cast<const kit::TextRenderer*>(&object)) {
        found.push_back({*shown, text->text()});
    } else if (const auto* input = dynamic_cast<const kit::TextInput*>(&object)) {
        found.push_back({*shown, concat("the field of ", input->text())});
    } else if (dynamic_cast<const kit::Slider*>(&object)) {
        std::vector<ShownControl> parts; // the thumb lies on the track
        for (const auto& child : static_cast<const Sprite&>(object).children()) findControls(*child, parts, clip);
        Extent slider;
        for (const ShownControl& part : parts) slider.include(part.box, {});
        if (!parts.empty()) found.push_back({slider.rect(), "a slider"});
    } else if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children()) findControls(*child, found, clip);
    }
}

/// The topmost text renderer that draws this text of the view, if any.
const kit::TextRenderer* rendererOf(const hosts::ViewItem& item, const DisplayObject& object) {
    if (const auto* text = dynamic_cast<const kit::TextRenderer*>(&object)) {
        constexpr std::string_view CUT = "…";
        std::string_view shown = item.text; // or the beginning of a text cut short
        const bool isCut = shown.ends_with(CUT);
        if (isCut) shown.remove_suffix(CUT.size());
        const bool isItsText = isCut ? text->text().starts_with(shown) : text->text() == shown;
        return isItsText && text->boundsIn(nullptr).intersects(item.box) ? text : nullptr;
    }
    const auto* container = dynamic_cast<const Sprite*>(&object);
    if (!container) return nullptr;
    for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
        if (const kit::TextRenderer* text = rendererOf(item, **child)) return text;
    }
    return nullptr;
}

/// A text renderer that shows a text holding this part, if any.
const kit::TextRenderer* rendererWith(std::string_view part, const DisplayObject& object) {
    if (!object.visible()) return nullptr;
    if (const auto* text = dynamic_cast<const kit::TextRenderer*>(&object)) {
        return text->text().find(part) != std::string::npos ? text : nullptr;
    }
    const auto* container = dynamic_cast<const Sprite*>(&object);
    if (!container) return nullptr;
    for (const auto& child : container->children()) {
        if (const kit::TextRenderer* text = rendererWith(part, *child)) return text;
    }
    return nullptr;
}

/// The last line of the text that draws something, on the stage: a text may end in blank lines.
Rect lastInkedLine(const kit::TextRenderer& text) {
    const TextField& field = text.field();
    const TextLayout& layout = field.layout();
    for (auto line = layout.lines().rbegin(); line != layout.lines().rend(); ++line) {
        for (int index = line->begin; index < line->end; ++index) {
            if (layout.glyphs()[index].hasInk) return field.transformTo(nullptr).apply(line->box);
        }
    }
    return {};
}

/// The part of the stage through which the object can show, as the containers that hold it clip it.
Rect shownArea(const DisplayObject& object, Rect stage) {
    for (const Sprite* holder = object.parent(); holder; holder = holder->parent()) {
        if (holder->clipRect()) stage = stage.intersection(holder->transformTo(nullptr).apply(*holder->clipRect()));
    }
    return stage;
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
        for (hosts::ViewItem item : view()) {
            if (item.text.empty()) continue;
            if (const kit::TextRenderer* text = rendererOf(item, mainStage())) {
                const std::optional<Rect> shown = uncovered(*text, item.box);
                if (!shown) continue;
                item.box = *shown;
            }
            const Rect inWindow = engine().stageToWindow().apply(item.box);
            EXPECT_EQ(window.intersection(inWindow), inWindow) << item.text << " at " << describe(inWindow);
            bool isALabel = false; // the mobile edition's tractor picker is narrower than some names, by design
            for (const ShownButton& button : buttons) {
                constexpr double TOUCH = 0.5; // a button drawn smaller need not hold its label to the last bit
                const Rect inside = button.box.intersection(item.box);
                const bool isItsLabel =
                    inside.width > item.box.width - TOUCH && inside.height > item.box.height - TOUCH;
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

    /// Drags the text that holds `part` up, as a learner would, until its last line shows within the window.
    void expectTheEndInSight(std::string_view part) {
        SCOPED_TRACE("the end of the text");
        const Rect stage{0, 0, double(mainStage().stageWidth()), double(mainStage().stageHeight())};
        const Rect window{0, 0, windowSize.width, windowSize.height};
        for (int attempt = 0; attempt < 10; ++attempt) {
            const kit::TextRenderer* text = rendererWith(part, mainStage());
            ASSERT_TRUE(text) << "The screen has closed";
            const Rect view = shownArea(*text, stage), line = lastInkedLine(*text);
            if (within(line, view)) {
                EXPECT_TRUE(within(engine().stageToWindow().apply(line), window)) << describe(line);
                return;
            }
            drag({view.center().x, view.y + 0.9 * view.height}, {view.center().x, view.y + 0.1 * view.height});
            frames(60); // it glides to a stop
        }
        ADD_FAILURE() << "The last line never comes into sight";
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

TEST_P(ControlsInWindowShapes, TheSplashScreenFits) {
    launch();
    ASSERT_TRUE(runUntil([this] { return showsText("Start"); }, 60));
    frames(3);
    expectTextsFit("splash");
    expectControlsApart("splash");
}

TEST_P(ControlsInWindowShapes, TheTractorSetupScreenFitsWithEachOfItsRowsAndQuestions) {
    start();
    clickText("Truck");
    clickText("Edit");
    frames();
    const auto expectFits = [this](std::string_view state) {
        expectTextsFit(state);
        expectControlsApart(state);
        const Rect window{0, 0, windowSize.width, windowSize.height};
        for (const hosts::ViewItem& item : view()) {
            const Rect inWindow = engine().stageToWindow().apply(item.box);
            EXPECT_TRUE(item.texture.empty() || window.intersection(inWindow) == inWindow)
                << item.texture << " at " << describe(inWindow);
        }
    };
    // What a low or narrow stage has no room for, the screen scrolls to.
    const auto press = [this](std::string_view button) {
        hover({1, mainStage().stageHeight() - 1.0});
        for (int turn = 0; turn < 20 && !showsText(button); ++turn) {
            engine().turnWheel({0, 1});
            frames(10);
        }
        clickText(button);
        frames(60); // until the bars of a list that has scrolled to the new row have faded
    };
    expectFits("a factory preset");
    press("New");
    expectFits("a custom tractor");
    if constexpr (IS_MOBILE) {
        press("Delete");
        expectFits("the question");
        clickText("Cancel");
        frames(30);
    }
    memory.writes = hosts::MemoryStorage::Writes::FAIL;
    press("New");
    frames(FRAMES_PER_SECOND);
    ASSERT_TRUE(showsText("Close")); // its title may have no room on a narrow stage
    expectFits("the notice");
    memory.writes = hosts::MemoryStorage::Writes::SUCCEED;
}

TEST_P(ControlsInWindowShapes, TheInformationScreenFits) {
    start();
    frames(10);
    clickText("Info");
    frames(30);
    ASSERT_TRUE(showsTextWith("53-foot"));
    expectTextsFit("information");
    expectControlsApart("information");
    expectTheEndInSight("53-foot");
    expectTextsFit("information, at the end");
}

TEST_P(ControlsInWindowShapes, TheFileBrowserFits) {
    if constexpr (IS_WEB) GTEST_SKIP() << "Only the mobile edition has a file browser";
    std::filesystem::create_directories(documents / "A folder with a name long enough to wrap on a phone");
    start();
    clickText("Replays");
    frames(15);
    clickPicture("ImportIcon", 0);
    frames();
    clickText("Sort by Date");
    frames();
    expectTextsFit("file browser");
    expectControlsApart("file browser");
}

} // namespace
} // namespace quillane::app
