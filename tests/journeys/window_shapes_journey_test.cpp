// The texts of the loading, splash and game screens in windows of every shape, and through a change of shape; and the
// texts and controls of every screen, its panels, lists and dialogs, from a window 320 across to five to one.
#include <filesystem>

#include "app/game.h"
#include "app/launch.h"
#include "journeys/replay_journey.h"
#include "platform/display/text_field.h"
#include "platform/kit/button.h"
#include "platform/kit/check.h"
#include "platform/kit/item_renderer.h"
#include "platform/kit/simple_scroll_bar.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"
#include "shared/screens/info_screen_base.h"

namespace quillane::app {
namespace {

std::string describe(const Rect& box) {
    return concat(box.x, ", ", box.y, ", ", box.width, " by ", box.height);
}

struct ShownButton {
    Rect box;
    std::string label;
};

/// A screen that the game lays over itself, as it does the information screen: a layer of its own.
bool isALayerWithin(const DisplayObject& object) {
    return dynamic_cast<const shared::InfoScreenBase*>(&object) != nullptr;
}

/// Narrows the clip to the container's own, if it has one.
void clipTo(const Sprite& container, std::optional<Rect>& clip) {
    if (!container.clipRect()) return;
    const Rect own = container.transformTo(nullptr).apply(*container.clipRect());
    clip = clip ? clip->intersection(own) : own;
}

/// The buttons, as far as a clip, such as a list's, leaves them in view.
void findButtons(const DisplayObject& object, std::vector<ShownButton>& found, std::optional<Rect> clip = {}) {
    if (!object.visible() || object.alpha() <= 0) return;
    if (const auto* button = dynamic_cast<const kit::Button*>(&object)) {
        const Rect box = clip ? button->boundsIn(nullptr).intersection(*clip) : button->boundsIn(nullptr);
        if (!box.isEmpty()) found.push_back({box, button->label()});
        return;
    }
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        clipTo(*container, clip);
        for (const auto& child : container->children()) {
            if (!isALayerWithin(*child)) findButtons(*child, found, clip);
        }
    }
}

/// The field within the object that draws a text of the view, if any.
/// The field within the object that draws a text of the view, if any, also one cut short.
const TextField* fieldOf(const DisplayObject& object, const hosts::ViewItem& item) {
    if (!object.visible() || object.alpha() <= 0) return nullptr;
    if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        constexpr std::string_view CUT = "…";
        std::string_view shown = item.text;
        const bool isCut = shown.ends_with(CUT);
        if (isCut) shown.remove_suffix(CUT.size());
        const bool isItsText = isCut ? std::string_view(field->text()).starts_with(shown) : field->text() == shown;
        return isItsText && field->boundsIn(nullptr).contains(item.box.center()) ? field : nullptr;
    }
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children()) {
            if (isALayerWithin(*child)) continue;
            if (const TextField* field = fieldOf(*child, item)) return field;
        }
    }
    return nullptr;
}

/// What the stage shows in layers, from the bottom: the game, and then each pop-up, list, dialog or screen laid over
/// it. A layer hides what it covers of those beneath, so that each is checked on its own.
std::vector<const DisplayObject*> layersOf(const Stage& stage) {
    std::vector<const DisplayObject*> layers;
    const auto isShown = [](const DisplayObject& object) { return object.visible() && object.alpha() > 0; };
    for (const auto& child : stage.children()) {
        if (!isShown(*child)) continue;
        layers.push_back(child.get());
        if (const auto* container = dynamic_cast<const Sprite*>(child.get())) {
            for (const auto& inner : container->children()) {
                if (isShown(*inner) && isALayerWithin(*inner)) layers.push_back(inner.get());
            }
        }
    }
    return layers;
}

/// Around the lines that show something, on the stage: a text that ends in empty lines takes no room there.
Rect inkOf(const TextField& field) {
    const TextLayout& layout = field.layout();
    Extent ink;
    for (const TextLayout::Line& line : layout.lines()) {
        if (layout.isInked(line)) ink.include(line.box, field.transformTo(nullptr));
    }
    return ink.rect();
}

struct ShownControl {
    enum Kind { ANY, OF_THE_LOT, ROW, SCROLL_BAR };

    Rect box;
    std::string name;
    Kind kind = ANY;

    /// A list's scroll bar lies over the end of its rows, which is clear of their text.
    bool mayLieOver(const ShownControl& other) const {
        return (kind == ROW && other.kind == SCROLL_BAR) || (kind == SCROLL_BAR && other.kind == ROW);
    }
};

/// What the learner can read or touch: buttons, check boxes, fields, labels and titles, each as a whole, as far as a
/// clip, such as a list's, leaves it in view.
void findControls(const DisplayObject& object, std::vector<ShownControl>& found, std::optional<Rect> clip = {}) {
    if (!object.visible() || object.alpha() <= 0) return;
    const auto add = [&](Rect box, std::string name, ShownControl::Kind kind = ShownControl::ANY) {
        if (clip) box = box.intersection(*clip);
        if (!box.isEmpty()) found.push_back({box, std::move(name), kind});
    };
    if (const auto* button = dynamic_cast<const kit::Button*>(&object)) {
        const bool isACheck = dynamic_cast<const kit::Check*>(button) != nullptr;
        const std::string name = isACheck ? "a check box" : "a button";
        const auto kind = isACheck                                               ? ShownControl::OF_THE_LOT
                          : dynamic_cast<const kit::ListRow*>(button) != nullptr ? ShownControl::ROW
                                                                                 : ShownControl::ANY;
        add(button->boundsIn(nullptr), button->label().empty() ? name : button->label(), kind);
    } else if (const auto* bar = dynamic_cast<const kit::SimpleScrollBar*>(&object)) {
        add(bar->boundsIn(nullptr), "a scroll bar", ShownControl::SCROLL_BAR);
    } else if (const auto* text = dynamic_cast<const kit::TextRenderer*>(&object)) {
        add(inkOf(text->field()), text->text()); // its box may reach beyond its lines
    } else if (const auto* input = dynamic_cast<const kit::TextInput*>(&object)) {
        add(input->boundsIn(nullptr), concat("the field of ", input->text()));
    } else if (dynamic_cast<const kit::Slider*>(&object)) {
        std::vector<ShownControl> parts; // the thumb lies on the track
        for (const auto& child : static_cast<const Sprite&>(object).children()) findControls(*child, parts, clip);
        Extent slider;
        for (const ShownControl& part : parts) slider.include(part.box, {});
        if (!parts.empty()) found.push_back({slider.rect(), "a slider"});
    } else if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        clipTo(*container, clip);
        for (const auto& child : container->children()) {
            if (!isALayerWithin(*child)) findControls(*child, found, clip);
        }
    }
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
        if (layout.isInked(*line)) return field.transformTo(nullptr).apply(line->box);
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

    /// One line of text may come into the room above another's capitals, as the lines of the collision notice do.
    static bool textsOverlap(const Rect& a, const Rect& b) {
        constexpr double ABOVE_CAPITALS = 0.25;
        return overlaps(a, b) && a.intersection(b).height > ABOVE_CAPITALS * std::min(a.height, b.height);
    }

    /// No text runs past the window, and none lies over another or under a button of its own layer, unless it is the
    /// button's label.
    void expectTextsFit(std::string_view screen) {
        SCOPED_TRACE(screen);
        const std::vector<const DisplayObject*> layers = layersOf(mainStage());
        std::vector<std::vector<ShownButton>> buttons(layers.size());
        for (std::size_t layer = 0; layer < layers.size(); ++layer) findButtons(*layers[layer], buttons[layer]);
        // Each in the topmost layer that draws it; the loading screen, which lies over the stage, in none.
        std::vector<std::pair<hosts::ViewItem, std::size_t>> texts;
        for (hosts::ViewItem item : view()) {
            if (item.text.empty()) continue;
            std::size_t layer = layers.size();
            while (layer-- > 0) {
                if (const TextField* field = fieldOf(*layers[layer], item)) {
                    item.box = item.box.intersection(inkOf(*field));
                    break;
                }
            }
            texts.emplace_back(item, layer < layers.size() ? layer : layers.size());
        }
        const Rect window{0, 0, windowSize.width, windowSize.height};
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            const auto& [item, layer] = *text;
            const Rect inWindow = engine().stageToWindow().apply(item.box);
            EXPECT_EQ(window.intersection(inWindow), inWindow) << item.text << " at " << describe(inWindow);
            bool isALabel = false; // the mobile edition's tractor picker is narrower than some names, by design
            for (const ShownButton& button : layer < layers.size() ? buttons[layer] : std::vector<ShownButton>{}) {
                constexpr double TOUCH = 0.5; // a button drawn smaller holds its label to a fraction of a pixel
                const Rect shared = button.box.intersection(item.box);
                const bool isItsLabel =
                    shared.width > item.box.width - TOUCH && shared.height > item.box.height - TOUCH;
                isALabel |= isItsLabel;
                EXPECT_TRUE(isItsLabel || !overlaps(button.box, item.box))
                    << item.text << " under " << button.label << " at " << describe(button.box);
            }
            EXPECT_TRUE(isALabel || item.text.find("…") == std::string::npos) << item.text << " is cut short";
            for (auto other = std::next(text); other != texts.end(); ++other) {
                EXPECT_TRUE(other->second != layer || !textsOverlap(item.box, other->first.box))
                    << item.text << " at " << describe(item.box) << " and " << other->first.text << " at "
                    << describe(other->first.box);
            }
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

    /// No control runs past the stage, and none lies over another of its own layer.
    void expectControlsApart(std::string_view screen) {
        SCOPED_TRACE(screen);
        const Rect stage{0, 0, double(mainStage().stageWidth()), double(mainStage().stageHeight())};
        for (const DisplayObject* layer : layersOf(mainStage())) {
            std::vector<ShownControl> controls;
            findControls(*layer, controls);
            // The lot's row of spaces runs on beyond the stage in most windows, and its check boxes are cut off with
            // it.
            std::erase_if(controls, [&](const ShownControl& control) { return !overlaps(control.box, stage); });
            for (auto one = controls.begin(); one != controls.end(); ++one) {
                EXPECT_TRUE(one->kind == ShownControl::OF_THE_LOT || within(one->box, stage))
                    << one->name << " at " << describe(one->box) << " on a stage of " << describe(stage);
                for (auto other = std::next(one); other != controls.end(); ++other) {
                    EXPECT_TRUE(one->mayLieOver(*other) || !overlaps(one->box, other->box))
                        << one->name << " at " << describe(one->box) << " and " << other->name << " at "
                        << describe(other->box);
                }
            }
        }
    }

    void expectScreenFits(std::string_view screen) {
        expectTextsFit(screen);
        expectControlsApart(screen);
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

/// The setup view with its panels and the tractor picker, the drive and its collision notice, the lists of replays
/// with their dialogs, and the replay.
TEST_P(ControlsInWindowShapes, NoTextOrControlOverlapsAnotherOrRunsPastTheStage) {
    start();
    expectScreenFits("setup");
    for (const char* panel : {"Truck", "Lot"}) {
        clickText(panel);
        frames();
        expectScreenFits(panel);
        if (std::string_view(panel) == "Truck") {
            const std::string tractor = setting("Tractor:");
            clickText(tractor);
            frames(10);
            expectScreenFits("the tractor picker");
            clickText(tractor);
            frames();
        }
    }
    clickText("Lot");
    drive(5);
    expectControlsApart("driving");
    // The thumbs as high as they go: full speed ahead on full right lock.
    hold(1, 1);
    frames(5);
    expectControlsApart("driving, held at the top");
    letGo();
    driveIntoObstacle(1, 1);
    frames(80); // the notice has grown
    ASSERT_TRUE(showsText("Collision"));
    expectScreenFits("collision");

    clickText("Save Replay");
    frames(15);
    expectScreenFits("the save list");
    clickText("1. Save new recording...");
    frames();
    engine().typeText("Twenty letters long!"); // as long as a name can be
    frames();
    expectScreenFits("the name dialog");
    clickText("OK");
    frames();
    ASSERT_TRUE(showsSetupView());
    Save::saveRecording({"Broken", SaveData::USER_SAVE, std::make_shared<SerializableRecording>(), 1}); // no lot

    clickText("Replays");
    frames(15);
    expectScreenFits("the load list");
    clickPicture("InfoIcon", 0);
    frames(5);
    expectScreenFits("the replay's information");
    expectTheEndInSight("Trailer KCRA:");
    pressKey(keys::SPACE);
    frames(5);
    clickPicture("DeleteIcon", 0);
    frames(5);
    expectScreenFits("the question whether to delete");
    clickText("No");
    frames(5);
    clickText("2. Broken");
    frames(5);
    expectScreenFits("a replay that cannot be played");
    clickText("Close");
    frames(5);

    clickText("1. Twenty letters long!");
    frames(5);
    expectScreenFits("replay");
    playToTheEnd();
    frames(80);
    ASSERT_TRUE(showsText("Collision"));
    expectScreenFits("the end of the replay");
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
    expectScreenFits("splash");
}

TEST_P(ControlsInWindowShapes, TheTractorSetupScreenFitsWithEachOfItsRowsAndQuestions) {
    start();
    clickText("Truck");
    clickText("Edit");
    frames();
    const auto expectFits = [this](std::string_view state) {
        expectScreenFits(state);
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
    expectScreenFits("information");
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
    expectScreenFits("file browser");
}

} // namespace
} // namespace quillane::app
