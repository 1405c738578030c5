/*
 * Feeds pointer, key and focus input into the engine and compares what listeners heard with one
 * expected string. The fixture's listeners append a word for an event to a shared log, and heard()
 * empties it, so a test can check its story in stages. Because one log covers several objects and
 * event types, it also pins the order between them, such as a click before the end of its touch.
 */
#include "platform/display/quad.h"
#include "support/engine_test.h"

namespace quillane {
namespace {

struct Input : EngineTest {
    Input() {
        right->setX(100);
        noteTouches(*left, "left");
        noteTouches(*right, "right");
        nativeWindow().listen(ClickEvent::CLICK, panel.get(), [this] { log += "click "; });
    }

    void noteTouches(DisplayObject& object, const char* name) {
        object.listen(TouchEvent::TOUCH, &object, [this, name](TouchEvent& event) {
            // Indexed by the numeric value of the phase, so the order has to match the enum. A
            // cancelled touch is caught before the lookup.
            constexpr const char* PHASES[] = {"hover", "left", "began", "moved", "ended"};
            last = event.touch;
            log += concat(name, ":", last.isCancelled ? "cancelled" : PHASES[static_cast<int>(last.phase)], " ");
        });
    }

    std::string heard() { return std::exchange(log, {}); }

    std::shared_ptr<Sprite> panel = mainStage().add<Sprite>();
    std::shared_ptr<Quad> left = panel->add<Quad>(50, 50);
    std::shared_ptr<Quad> right = panel->add<Quad>(50, 50);
    std::string log;
    Touch last;
};

TEST_F(Input, EachFingerStaysWithItsTargetAndTheClickComesBeforeItsEnd) {
    // This viewport halves pointer coordinates: 240, 40 arrives as 120, 20, over the right quad,
    // which spans 100 to 150.
    engine().setViewport({0, 0, 2048, 1200});
    engine().pointerDown(7, {20, 20});
    engine().pointerDown(8, {220, 20});
    engine().pointerMove(7, {240, 40});
    EXPECT_EQ(last.position, (Point{120, 20}));
    EXPECT_TRUE(last.isOver(*right));
    engine().pointerUp(7, {240, 40});
    // Finger 9 never went down, so its release must add nothing to the log.
    engine().pointerUp(9, {20, 20});
    EXPECT_EQ(heard(), "left:began right:began left:moved click left:ended ");
}

TEST_F(Input, TheMouseHoversWhileItsButtonIsUpAndNoticesWhatMovesUnderIt) {
    panel->setCursor(Cursor::HAND);
    hover({10, 10});
    click({110, 10});
    EXPECT_EQ(heard(), "left:hover left:left right:hover right:left right:began click right:ended right:hover ");
    EXPECT_EQ(device.cursor, Cursor::HAND);

    // The pointer stays where it is; the next frame alone has to notice that the quad under it is
    // gone.
    right->setVisible(false);
    frames();
    EXPECT_EQ(heard(), "right:left ");
    EXPECT_EQ(device.cursor, Cursor::ARROW);
}

TEST_F(Input, ACapturedTouchIsCancelledForItsTargetAndIsNoClick) {
    pressPointer(1, {10, 10});
    // The panel listens before the capture, so the expected string also shows that it doesn't hear
    // the left quad's cancellation.
    noteTouches(*panel, "panel");
    engine().touches().capture(last.id, *panel);
    releasePointer(1, {10, 10});
    EXPECT_EQ(heard(), "left:began left:cancelled panel:ended ");
}

TEST_F(Input, AConsumedClickGoesNoFurtherAndEndsItsTouchCancelledWithTheMouseStillOver) {
    nativeWindow().listen(ClickEvent::CLICK, left.get(), [this](ClickEvent& event) {
        log += "consumed ";
        event.consume();
    });
    click({10, 10});
    EXPECT_EQ(heard(), "left:hover left:left left:began click consumed left:cancelled left:hover ");
}

TEST_F(Input, TheStageHearsTheEndOfATouchWhoseTargetIsGone) {
    pressPointer(1, {10, 10});
    noteTouches(mainStage(), "stage");
    std::exchange(left, nullptr)->removeFromParent();
    releasePointer(1, {10, 10});
    EXPECT_EQ(heard(), "left:began click stage:ended ");
}

TEST_F(Input, AKeyGoesToTheStageFirstAndStopsWhereItIsConsumed) {
    for (const char* name : {"first ", "second "}) {
        nativeWindow().listen(KeyEvent::KEY_DOWN, panel.get(), [this, name](KeyEvent& event) {
            log += name;
            // The second listener hears R but not BACK: consuming stops an event even between
            // listeners of the same object.
            if (event.keyCode == keys::BACK) event.consume();
        });
    }
    mainStage().listen(KeyEvent::KEY_DOWN, panel.get(), [this] { log += "stage "; });
    EXPECT_FALSE(pressKey('R'));
    EXPECT_TRUE(pressKey(keys::BACK));
    EXPECT_EQ(heard(), "stage first second stage first ");
}

TEST_F(Input, LosingTheFocusReleasesEveryKeyAndTouchWithoutAClick) {
    mainStage().listen(KeyEvent::KEY_UP, panel.get(), [this](KeyEvent& event) { log += concat(event.keyCode, " "); });
    engine().keyDown(keys::LEFT);
    engine().keyDown(keys::UP);
    pressPointer(1, {10, 10});
    engine().loseFocus();
    EXPECT_FALSE(last.isOver(*left));
    // The touch ended with the focus, so this late release must stay silent.
    releasePointer(1, {10, 10});
    EXPECT_EQ(heard(), "left:began 37 38 left:cancelled ");
}

} // namespace
} // namespace quillane
