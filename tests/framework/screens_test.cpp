/*
 * Follows menus through showing, resizing and going back, and buttons through touches. The menus
 * write their letter and the width they get into a string that the fixture owns, so the order and
 * number of resizes can be read from it. Buttons get simulated touches, and their triggers are
 * counted by a listener on the stage.
 */
#include "framework/display/resize_handler.h"
#include "framework/ui/buttons/button.h"
#include "framework/ui/menu_controller.h"
#include "support/engine_test.h"
#include "support/errors.h"

namespace quillane::framework {
namespace {

struct Screen : Menu {
    Screen(std::string& notes, char letter, bool withOverlay = false)
        : Menu(nullptr, withOverlay), log(notes), name(letter) {}
    void updateSize(int width, int) override { log += concat(name, width, " "); }

    std::string& log;
    char name;
};

struct Screens : EngineTest {
    // Empties the log as it reads it, so each expectation covers what came since the last one.
    std::string heard() { return std::exchange(log, {}); }

    std::string log;
    std::shared_ptr<Screen> a = std::make_shared<Screen>(log, 'a');
    std::shared_ptr<Screen> b = std::make_shared<Screen>(log, 'b', true);
};

TEST_F(Screens, AreSizedWhenAddedOrShownAndResizedOnlyWhileShown) {
    mainStage().addChild(a);
    // The menu is on the stage but show() was not called on it, so it does not hear of this width.
    ResizeHandler::doResize(1, 600);
    EXPECT_EQ(heard(), "a0 ");

    b->show();
    a->show();
    b->show();
    // b was shown twice but is resized once, in its first place before a. After hide() and another
    // show() it comes last.
    ResizeHandler::doResize(2, 600);
    EXPECT_EQ(heard(), "b1 a1 b1 b2 a2 ");

    b->hide();
    ResizeHandler::doResize(3, 600);
    b->show();
    ResizeHandler::doResize(4, 600);
    EXPECT_EQ(heard(), "a3 b3 a4 b4 ");

    a->destroy();
    // The handler must not keep a menu alive, or this one would still be resized below.
    b.reset();
    ResizeHandler::doResize(5, 600);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(mainStage().numChildren(), 0);
    EXPECT_ERROR(ResizeHandler(), IllegalOperationError,
                 "ERROR RH1: RESIZE HANDLER IS A STATIC CLASS AND CANNOT BE INSTATIATED");
}

TEST_F(Screens, TheControllerShowsOneAtATimeAndFindsTheWayBack) {
    MenuController controller(mainStage());
    const auto overlay = mainStage().add<MenuOverlay>();
    controller.addMenu(a);
    controller.addMenu(b);
    controller.setOverlay(overlay);
    controller.enableEvents();
    controller.goBack();
    controller.setCurrentMenu(a);
    EXPECT_FALSE(b->visible() || overlay->visible());

    // Even without a parent when it is asked for, b has to end up showing.
    b->removeFromParent();
    MenuEvent request(MenuEvent::GOTO_MENU);
    request.targetMenu = b;
    a->dispatch(request);
    EXPECT_TRUE(!a->visible() && b->isShowing() && overlay->visible());

    EXPECT_TRUE(pressKey(keys::BACK));
    EXPECT_TRUE(a->visible() && !b->visible() && !overlay->visible());
    // There is no menu before the first one, so the key is not used.
    EXPECT_FALSE(pressKey(keys::BACK));

    EXPECT_TRUE(controller.removeMenu(a));
    EXPECT_FALSE(controller.removeMenu(a));
    controller.clearAll(true);
    // a was taken out of the controller before, so clearing leaves it showing.
    EXPECT_TRUE(a->isShowing() && !b->parent());
}

struct Buttons : EngineTest {
    std::shared_ptr<Button> addButton(const Button::Graphic& pressed = {}) {
        auto button = mainStage().add<Button>(face, pressed);
        button->setPosition(100, 100);
        button->enableEvents();
        mainStage().listen(Event::TRIGGERED, button.get(), [this] { ++triggers; });
        return button;
    }

    std::shared_ptr<Quad> face = std::make_shared<Quad>(40, 40);
    int triggers = 0;
};

TEST_F(Buttons, ShrinkUnderATouchAndTriggerOnlyWhenItIsLiftedInside) {
    const auto button = addButton();
    button->setScale(2);
    pressPointer(1, {100, 100});
    pressPointer(2, {100, 100});
    // Two touches shrink it once, 2 * 0.9 = 1.8. The second is not followed, so neither its lift
    // inside nor the first one's lift outside triggers.
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.8);
    movePointer(1, {200, 100});
    EXPECT_EQ(button->scaleX(), 2);
    releasePointer(1, {200, 100});
    releasePointer(2, {100, 100});
    EXPECT_EQ(triggers, 0);

    pressPointer(1, {100, 100});
    movePointer(1, {200, 100});
    movePointer(1, {130, 100});
    // At scale 2 the button spans 60 to 140, and 64 to 136 when shrunk, so a lift at 139 is judged
    // by the full size.
    releasePointer(1, {139, 100});
    EXPECT_EQ(triggers, 1);

    pressPointer(1, {100, 100});
    // Disabling drops the touch in progress and gives the button its scale back.
    button->disableEvents();
    releasePointer(1, {100, 100});
    click(*button);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(button->scaleX(), 2);
}

TEST_F(Buttons, SwapTheirGraphicsIfTheyHaveTwo) {
    const auto pressedFace = std::make_shared<Quad>(40, 40);
    const auto button = addButton(pressedFace);
    EXPECT_TRUE(face->visible() && !pressedFace->visible());
    pressPointer(1, {81, 81});
    EXPECT_TRUE(!face->visible() && pressedFace->visible() && button->scaleX() == 1);
    engine().loseFocus();
    EXPECT_TRUE(face->visible() && triggers == 0);
}

} // namespace
} // namespace quillane::framework
