/*
 * Shows alerts with fixed paddings and button sizes, so their places on the stage can be worked
 * out by hand, and then clicks, scrolls and resizes them. The recorded names show the order of a
 * button's action and the close event. The tests also check who still owns an alert and whether a
 * modal pop-up remains.
 */
#include "platform/kit/alert.h"

#include "platform/kit/control_fixture.h"
#include "platform/kit/pop_up_manager.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;

struct AlertTest : ControlFixture {
    AlertTest() {
        styleProvider<Alert>().setDefaultFunction([](Alert& alert) {
            alert.editLook() = {.padding = {8, 17, 8, 17}, .gap = 8};
            alert.setMaxWidth(828);
            alert.setMaxHeight(828);
        });
        styleProvider<ButtonGroup>().setFunction(Alert::BUTTON_GROUP_STYLE_NAME, [](ButtonGroup& row) {
            row.editLook() = {Direction::HORIZONTAL, HAlign::CENTER, 8, Insets::all(8), "wide"};
        });
        styleProvider<Button>().setFunction("wide", [](Button& button) { button.setSize(84, 42); });
    }

    static Button& buttonOf(const Alert& alert, std::size_t index) { return *alert.buttonGroup().buttons().at(index); }
};

TEST_F(AlertTest, AButtonRunsItsActionAndThenClosesTheAlert) {
    auto alert = Alert::show("Do you really want to delete \"Recording 1\" for good?", "Delete?",
                             {{"No"}, {"Yes", [this] { heard.push_back("yes"); }}});
    record(*alert, Event::CLOSE, "close");
    const Rect no = buttonOf(*alert, 0).boundsIn(nullptr), yes = buttonOf(*alert, 1).boundsIn(nullptr);
    EXPECT_EQ(yes.x - no.right(), 8);
    // Two buttons of 84 with a gap of 8, centred on 512, put the right edge of the first at 508.
    EXPECT_NEAR(no.right() + 4, 512, 1);
    EXPECT_NEAR(centerOf(*alert).y, 300, 0.5);

    // Only a weak reference is left here, so the check below proves that closing lets go of the
    // last owner.
    const std::weak_ptr<Alert> remains = std::exchange(alert, nullptr);
    click(yes.center());
    EXPECT_THAT(takeHeard(), ElementsAre("yes", "close"));
    EXPECT_TRUE(remains.expired());
    EXPECT_FALSE(PopUpManager::hasModalPopUp());
}

TEST_F(AlertTest, AnActionMayCloseItsAlertAndShowAnother) {
    // Declared apart from its assignment because the action refers to it, and runs only after show
    // has returned.
    std::shared_ptr<Alert> alert;
    alert = Alert::show("First", "", {{"Next", [&] { alert->close(), Alert::show("Second", "", {{"Close"}}); }}});
    record(*alert, Event::CLOSE, "close");
    click(buttonOf(*alert, 0));
    // The action has closed the alert already, so the closing that follows a press must not be
    // reported again.
    EXPECT_THAT(takeHeard(), ElementsAre("close"));
    EXPECT_TRUE(PopUpManager::hasModalPopUp());
}

TEST_F(AlertTest, AVeryLongMessageStaysOnTheStageAndScrolls) {
    std::string message;
    for (int i = 0; i < 600; ++i) message += "A long message. ";
    const auto alert = Alert::show(message, "Error", {{"Close"}});
    // The maximum width leaves (1024 - 828) / 2 = 98 at each side. The height is held to 600 less
    // 12 above and below.
    EXPECT_BOX(alert->boundsIn(nullptr), 98, 12, 828, 576);
    EXPECT_EQ(buttonOf(*alert, 0).boundsIn(nullptr).bottom(), 580);

    const double top = boxOf(drawn().at(1)).y;
    hover({512, 300});
    engine().turnWheel({0, 1});
    frames(30);
    EXPECT_LT(boxOf(drawn().at(1)).y, top);

    mainStage().setStageSize(400, 300);
    frames();
    EXPECT_BOX(alert->boundsIn(nullptr), 12, 12, 376, 276);
    EXPECT_LE(boxOf(drawn().at(1)).right(), 388 - 17);
}

TEST_F(AlertTest, ASubclassPutsItsContentBetweenTheMessageAndTheButtons) {
    struct Dialog : Alert {
        // The base is constructed first, so content() can be used by the initializer of field,
        // which in turn runs before this body.
        Dialog() : Alert("Please enter a name for your save file.", "", {{"OK"}}) { field->setSize(50, 42); }
        std::shared_ptr<Button> field = content().add<Button>();
    };
    const auto dialog = mainStage().add<Dialog>();
    dialog->validate();
    // With an empty title the message is the first item drawn, not the second as above.
    const Rect message = boxOf(drawn().at(0)), field = dialog->field->boundsIn(nullptr);
    EXPECT_EQ(message.y, 8);
    // The field is stretched between the side paddings, 2 * 17 = 34, in spite of its set width of
    // 50; its height stays.
    EXPECT_BOX(field, 17, std::ceil(message.bottom()) + 8, dialog->width() - 34, 42);
    EXPECT_EQ(buttonOf(*dialog, 0).boundsIn(nullptr).y, field.bottom() + 16);
    click(buttonOf(*dialog, 0));
    EXPECT_EQ(dialog->parent(), nullptr);
}

} // namespace
} // namespace quillane::kit
