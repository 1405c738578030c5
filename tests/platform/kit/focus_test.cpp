/*
 * Drives keyboard focus and modal pop-ups with simulated clicks, Tab presses and frames, then
 * checks who holds the focus and what was heard. Handlers append words to one shared record, and
 * takeHeard() hands them over and empties it, so each check covers only what came since the last.
 * One button sits inside a panel and the other directly on the stage, which lets a test disturb
 * the first through its parent. The focus itself is global and is read through FocusManager.
 */
#include "platform/kit/control_fixture.h"
#include "platform/kit/defaults.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/layout_group.h"
#include "platform/kit/pop_up_manager.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;

struct FocusTest : ControlFixture {
    FocusTest() {
        FocusManager::enable();
        record(*first, Event::TRIGGERED, "triggered");
    }

    Control* tab(bool shift = false) {
        pressKey(keys::TAB, {.shift = shift});
        return FocusManager::focus();
    }

    // Stands before first, whose initializer already uses it as the parent; members are
    // initialized in the order of their declaration.
    std::shared_ptr<Sprite> panel = mainStage().add<Sprite>();
    std::shared_ptr<Button> first = put({0, 0, 50, 50}, *panel);
    std::shared_ptr<Button> second = put({100, 0, 50, 50});
};

TEST_F(FocusTest, APressMovesTheFocusOrClearsIt) {
    record(*first, Control::FOCUS_OUT, "first out");
    record(*second, Control::FOCUS_IN, "second in");
    click(*first);
    click(*second);
    EXPECT_THAT(takeHeard(), ElementsAre("triggered", "first out", "second in"));
    click({500, 500});
    EXPECT_FALSE(second->hasFocus());

    // Gives second the focus again, so that the click on the unfocusable button has something to
    // clear.
    click(*second);
    first->setFocusEnabled(false);
    click(*first);
    EXPECT_EQ(FocusManager::focus(), nullptr);
}

TEST_F(FocusTest, TabGoesRoundWhatCanBeUsed) {
    put({200, 0, 50, 50})->setEnabled(false);
    put({300, 0, 50, 50})->setVisible(false);
    put({400, 0, 50, 50})->setTouchable(false);
    put({500, 0, 50, 50})->setFocusEnabled(false);
    const auto last = put({600, 0, 50, 50});
    // Braced initializers run from left to right, so these are three stops, the wrap to first, and
    // a step back from first to last.
    const std::vector visited{tab(), tab(), tab(), tab(), tab(true)};
    EXPECT_THAT(visited, ElementsAre(first.get(), second.get(), last.get(), first.get(), last.get()));
}

TEST_F(FocusTest, KeysPressAButtonOnlyAfterTabAndThenReachNobodyElse) {
    for (EventDispatcher* source : std::initializer_list<EventDispatcher*>{&mainStage(), &nativeWindow()}) {
        record(*source, KeyEvent::KEY_DOWN, "down");
        record(*source, KeyEvent::KEY_UP, "up");
    }
    for (const int key : {keys::SPACE, keys::ENTER}) {
        click(*first);
        takeHeard();
        pressKey(key);
        EXPECT_THAT(takeHeard(), ElementsAre("down", "down", "up", "up"));
        EXPECT_TRUE(drawn().empty());

        // Goes to second and round to first, which now holds the focus by way of the keyboard and
        // not of a click.
        tab(), tab();
        EXPECT_FALSE(drawn().empty()) << "the ring";
        takeHeard();
        engine().keyDown(key);
        pressKey(key); // it repeats, and is released
        EXPECT_THAT(takeHeard(), ElementsAre("triggered"));
    }
}

TEST_F(FocusTest, AControlThatCanNoLongerBeUsedLosesTheFocusForGood) {
    const auto popUp = std::make_shared<LayoutGroup>();
    const std::pair<std::function<void()>, std::function<void()>> changes[] = {
        {[&] { panel->setVisible(false); }, [&] { panel->setVisible(true); }},
        {[&] { first->setEnabled(false); }, [&] { first->setEnabled(true); }},
        {[&] { panel->removeFromParent(); }, [&] { mainStage().addChild(panel); }},
        {[&] { PopUpManager::addPopUp(popUp); }, [&] { PopUpManager::removePopUp(*popUp); }},
    };
    record(*first, Control::FOCUS_OUT, "out");
    for (const auto& [change, undo] : changes) {
        FocusManager::setFocus(first.get());
        change();
        EXPECT_EQ(FocusManager::focus(), nullptr);
        // Asks again while the control is unusable. A frame passes before the undo, so the request
        // has lapsed by then, and only the one loss is heard.
        FocusManager::setFocus(first.get());
        frames();
        undo();
        frames();
        EXPECT_THAT(takeHeard(), ElementsAre("out"));
        EXPECT_FALSE(first->hasFocus());
    }
}

TEST_F(FocusTest, AControlMayAskForTheFocusJustBeforeItReachesTheStage) {
    const auto field = std::make_shared<Button>();
    FocusManager::setFocus(field.get());
    EXPECT_FALSE(field->hasFocus());
    // No frame may run between the request and this line, or the request would lapse.
    mainStage().addChild(field);
    frames();
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(FocusTest, AHandlerOfTheLossMayDestroyTheNextControl) {
    click(*first);
    // The exchange empties the member but keeps the button alive until the call returns.
    first->listen(Control::FOCUS_OUT, &listener, [&] { std::exchange(second, nullptr)->removeFromParent(true); });
    EXPECT_EQ(tab(), nullptr);
}

TEST_F(FocusTest, AModalPopUpCoversTheStageAndKeepsTouchesAndTabToItself) {
    defaults().popUpOverlay = Skin::solid(BLACK).withAlpha(0.8);
    const auto popUp = put({0, 0, 200, 100});
    PopUpManager::addPopUp(popUp);
    EXPECT_TRUE(PopUpManager::hasModalPopUp());
    // Centred on a stage of 1024 by 600: (1024 - 200) / 2 = 412 and (600 - 100) / 2 = 250.
    EXPECT_BOX(popUp->boundsIn(nullptr), 412, 250, 200, 100);
    click(*first);
    EXPECT_THAT(takeHeard(), ElementsAre());
    EXPECT_THAT((std::vector{tab(), tab()}), testing::Each(popUp.get()));

    mainStage().setStageSize(801, 400);
    EXPECT_BOX(boxOf(drawn().at(0)), 0, 0, 801, 400);
    popUp->setHeight(200);
    frames();
    // (801 - 200) / 2 = 300.5 is rounded to 301.
    EXPECT_BOX(popUp->boundsIn(nullptr), 301, 100, 200, 200);

    popUp->removeFromParent();
    EXPECT_FALSE(PopUpManager::hasModalPopUp());
    // Only panel and second are left, so the overlay went with the pop-up.
    EXPECT_EQ(mainStage().numChildren(), 2);
}

TEST_F(FocusTest, APopUpThatIsNotModalLetsTouchesPastIt) {
    const auto popUp = put({300, 300, 50, 50});
    PopUpManager::addPopUp(popUp, {.isModal = false, .isCentered = false});
    click(*first);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(popUp->x(), 300);
    EXPECT_FALSE(PopUpManager::hasModalPopUp());
}

} // namespace
} // namespace quillane::kit
