/*
 * Presses, hovers and restyles one toggle button at a fixed place, then checks the events it sent,
 * its state and the items it drew. The fixture records the triggered event under two names, one
 * for the button and one for the stage. Most tests start with no skin or label, so item indexes
 * depend on what the test itself adds. Checks and headers are covered as well, the header with the
 * same button among its items.
 */
#include "platform/kit/check.h"
#include "platform/kit/control_fixture.h"
#include "platform/kit/header.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;

constexpr Point INSIDE{150, 120}, OUTSIDE{400, 400};

struct ButtonTest : ControlFixture {
    ButtonTest() {
        record(*button, Event::TRIGGERED, "triggered");
        // Catches an event that bubbles: it would add an entry that the counts and lists below
        // don't expect.
        record(mainStage(), Event::TRIGGERED, "bubbled");
    }

    std::shared_ptr<ToggleButton> button = put<ToggleButton>({100, 100, 100, 40});
};

TEST_F(ButtonTest, TriggersOnlyForAPressThatIsReleasedOverIt) {
    // The button isn't reset between cases, so the one that hides it has to be last. Disabling
    // ends a press for good, even if the button is enabled again before the release. The second
    // finger must neither trigger the button nor take over the first one's press.
    const struct {
        const char* name;
        std::function<void()> whilePressed;
        Point release;
        bool triggers;
    } cases[] = {
        {"plain", [] {}, INSIDE, true},
        {"slid off", [&] { movePointer(1, OUTSIDE); }, OUTSIDE, false},
        {"slid off and back", [&] { movePointer(1, OUTSIDE), movePointer(1, INSIDE); }, INSIDE, true},
        {"cancelled", [&] { engine().pointerCancel(1); }, INSIDE, false},
        {"disabled meanwhile", [&] { button->setEnabled(false), button->setEnabled(true); }, INSIDE, false},
        {"tapped by a second finger", [&] { pressPointer(2, INSIDE), releasePointer(2, INSIDE); }, OUTSIDE, false},
        {"hidden meanwhile", [&] { button->setVisible(false); }, INSIDE, false},
    };
    for (const auto& each : cases) {
        pressPointer(1, INSIDE);
        each.whilePressed();
        releasePointer(1, each.release);
        EXPECT_EQ(takeHeard().size(), each.triggers ? 1u : 0u) << each.name;
        EXPECT_EQ(button->state(), State::UP) << each.name;
    }
}

TEST_F(ButtonTest, ShowsTheSkinOfItsState) {
    button->editLook().skins = {.normal = Skin::solid(1),
                                .hover = Skin::solid(2),
                                .down = Skin::solid(3),
                                .disabled = Skin::solid(4),
                                .selected = Skin::solid(5),
                                .selectedDisabled = Skin::solid(6)};
    std::vector<Color> shown;
    // Asks for a new draw list each time and notes the colour of its first item, the skin.
    const auto look = [&] { shown.push_back(drawn().at(0).color); };
    look();
    hover(INSIDE), look();
    pressPointer(MOUSE, INSIDE), look();
    // Still held down but off the button, it goes back to the normal skin.
    hover(OUTSIDE), look();
    // The release selects the toggle, and the selected skin wins although the mouse is over it.
    hover(INSIDE), releasePointer(MOUSE, INSIDE), look();
    // If this click counted, it would deselect the button and show 4 instead of 6.
    button->setEnabled(false), click(INSIDE), look();
    button->setSelected(false), look();
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 1, 5, 6, 4));
}

TEST_F(ButtonTest, ShrinksWhilePressedWithoutLosingItsEdges) {
    button->editLook().skins.normal = Skin::solid(BLACK);
    button->editLook().scaleWhenDown = 0.5;
    // This corner is outside the shrunken picture, which spans 125 to 175 and 110 to 130, yet a
    // release there still triggers.
    pressPointer(1, {101, 101});
    EXPECT_BOX(boxOf(drawn().at(0)), 125, 110, 50, 20);
    releasePointer(1, {101, 101});
    EXPECT_THAT(takeHeard(), ElementsAre("triggered"));
}

TEST_F(ButtonTest, AToggleReportsThePressBeforeItFlipsAndEveryChange) {
    button->listen(Event::TRIGGERED, &listener, [&] { heard.push_back(button->isSelected() ? "on" : "off"); });
    record(*button, Event::CHANGE, "change");
    click(INSIDE);
    EXPECT_THAT(takeHeard(), ElementsAre("triggered", "off", "change"));
    // The click has left the button selected, so this call changes nothing and only the next one
    // is reported.
    button->setSelected(true);
    button->setSelected(false);
    EXPECT_THAT(takeHeard(), ElementsAre("change"));
}

TEST_F(ButtonTest, AHandlerMayDestroyTheButton) {
    const std::weak_ptr<ToggleButton> remains = button;
    // Drops the test's reference while the button is still sending the event, so the sender must
    // outlast its own dispatch.
    button->listen(Event::TRIGGERED, &listener, [&] { std::exchange(button, nullptr)->removeFromParent(true); });
    click(INSIDE);
    frames();
    EXPECT_TRUE(remains.expired());
}

TEST_F(ButtonTest, ACheckWithoutALabelIsAsLargeAsItsIconButTakesTouchesAroundIt) {
    styleProvider<Check>().setDefaultFunction([](Check& check) {
        check.editLook().icons.normal = Skin::picture(makeTexture(64, 64)).withSize(15, 15);
        // Without a label the gap must not widen the check beyond its icon.
        check.editLook().gap = 8;
        check.setMinTouchSize({33, 33});
    });
    const auto check = mainStage().add<Check>();
    check->setPosition(300, 300);
    check->validate();
    EXPECT_BOX(check->bounds(), 300, 300, 15, 15);
    EXPECT_BOX(boxOf(drawn().back()), 300, 300, 15, 15);
    // A touch size of 33 around an icon of 15 adds 9 on each side, so touches count from 291 on.
    click({292, 292});
    EXPECT_TRUE(check->isSelected());
}

TEST_F(ButtonTest, CentresItsLabelAndGivesUpPaddingBeforeCuttingIt) {
    // The side paddings leave 100 - 60 = 40 for the label. A label that needs more takes it from
    // them before it is cut.
    button->editLook().padding = {4, 30, 0.8, 30};
    button->editLook().labelFormats.normal = {FontFace::BOLD, 17};
    for (const auto& [label, isWhole] : {std::pair{"Ok", true}, {"Replays", true}, {"Export this replay", false}}) {
        button->setLabel(label);
        const DrawItem& item = drawn().at(0);
        const Rect text = item.transform.apply(item.text->textBounds());
        EXPECT_EQ(item.text->text() == label, isWhole) << item.text->text();
        EXPECT_NEAR(text.center().x, 150, 1) << label;
        EXPECT_NEAR(text.center().y, 120, 1) << label;
        EXPECT_LT(text.width, 100) << label;
    }
}

TEST_F(ButtonTest, AnInfiniteGapSendsLabelAndIconToTheEdges) {
    // Insets run top, right, bottom, left: the icon ends at 200 - 0 and the label starts at 100 +
    // 10.
    button->editLook() = {.icons = {Skin::solid(BLACK).withSize(28, 28)},
                          .padding = {1, 0, 1, 10},
                          .gap = INFINITE,
                          .minGap = 8,
                          .iconPosition = IconPosition::RIGHT};
    for (const char* label : {"A", "A name that is much too long"}) {
        button->setLabel(label);
        EXPECT_BOX(boxOf(drawn().at(0)), 172, 106, 28, 28);
        EXPECT_EQ(boxOf(drawn().at(1)).x, 110);
        // The icon's left edge at 172 less the minimum gap of 8.
        EXPECT_LE(boxOf(drawn().at(1)).right(), 164);
    }
}

TEST_F(ButtonTest, AHeaderPlacesItsVisibleItemsAndKeepsItsTitleBetweenThem) {
    const auto header = mainStage().add<Header>("A rather long title");
    const auto hidden = put({0, 0, 500, 90}), truck = put({0, 0, 80, 42}), lot = put({0, 0, 80, 20});
    header->setLeftItems({hidden, button});
    header->setRightItems({truck, lot});
    header->editLook().titleGap = 8;
    header->setWidth(1000);
    frames();
    // Hidden only after a first layout, so the header has to notice. Its 500 by 90 would otherwise
    // shift the button and make the row higher.
    hidden->setVisible(false);
    EXPECT_NEAR(boxOf(drawn().at(0)).center().x, 500, 1);
    EXPECT_BOX(button->bounds(), 0, 1, 100, 40);
    EXPECT_BOX(truck->bounds(), 840, 0, 80, 42);
    // The tallest visible item makes the row 42 high, and the others are centred in it: (42 - 20)
    // / 2 = 11.
    EXPECT_BOX(lot->bounds(), 920, 11, 80, 20);

    // Between the items, smaller where they leave too little room, and not at all where it would have to be tiny.
    const Rect whole = boxOf(drawn().at(0));
    // The items take 100 + 160 and the two title gaps 16, together 276, so three quarters of the
    // title's width remain.
    header->setWidth(276 + 0.75 * whole.width);
    const Rect shrunk = boxOf(drawn().at(0));
    EXPECT_NEAR(shrunk.x, 108, 1);
    EXPECT_NEAR(shrunk.width, 0.75 * whole.width, 1);
    EXPECT_NEAR(shrunk.height, 0.75 * whole.height, 1);
    // Leaves 326 - 276 = 50 for the title.
    header->setWidth(326);
    EXPECT_TRUE(std::ranges::none_of(drawn(), [](const DrawItem& item) { return item.text != nullptr; }));
}

} // namespace
} // namespace quillane::kit
