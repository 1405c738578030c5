/*
 * Scrolls a tall button inside a small view by finger, wheel and scroll bar, and checks the
 * position reached and whether the gesture still counted as a click. The button records its
 * trigger and the native window records clicks, so a gesture taken over by scrolling shows as an
 * empty record. Frames matter: they move a glide along and time the floating bar, so the number of
 * frames between a move and its release decides the outcome.
 */
#include "platform/kit/control_fixture.h"
#include "platform/kit/scroll_container.h"
#include "platform/kit/simple_scroll_bar.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A view of 200 by 200 at (100, 100), onto a button that is 1000 high.
class ScrollerTest : public ControlFixture {
protected:
    ScrollerTest() {
        styleProvider<SimpleScrollBar>().setDefaultFunction(
            [](SimpleScrollBar& bar) { bar.editLook().thumbStyleName = "thumb"; });
        styleProvider<Button>().setFunction(
            "thumb", [](Button& thumb) { thumb.editLook().skins.normal = Skin::solid(BLACK).withSize(10, 10); });
        // The thumb styles are registered above, before this factory can make a bar that needs
        // them.
        scroller->editLook().scrollBarFactory = [] { return std::make_shared<SimpleScrollBar>(); };
        scroller->editLook().minimumDragDistance = 0.125; // 20 units
        button->editLook().skins.normal = Skin::solid(WHITE);
        record(*button, Event::TRIGGERED, "triggered");
        record(nativeWindow(), ClickEvent::CLICK, "click");
        frames();
    }

    double position() const { return scroller->scrollPosition().y; }
    const SimpleScrollBar& bar() const { return *scroller->scrollBar(Direction::VERTICAL); }

    /// Begins a drag, scrolls by 100 in five frames, and keeps the finger down.
    void swipe() {
        pressPointer(1, {150, 280});
        // Six moves of 20: the first is used up in becoming a drag, and the other five scroll.
        for (int y = 260; y >= 160; y -= 20) {
            movePointer(1, {150, 1.0 * y});
            frames();
        }
    }

    std::shared_ptr<ScrollContainer> scroller = put<ScrollContainer>({100, 100, 200, 200});
    std::shared_ptr<Button> button = put({0, 0, 200, 1000}, scroller->content());
};

TEST_F(ScrollerTest, ShowsAndLetsBeTouchedOnlyWhatIsInView) {
    scroller->editLook().padding = Insets::all(5);
    scroller->setScrollPosition({0, 5000});
    EXPECT_BOX(*drawn().front().clip, 105, 105, 190, 190);
    // The scroll position is held to its limit, so the button ends where the padded view does: 105
    // + 190.
    EXPECT_EQ(button->boundsIn(nullptr).bottom(), 295);
    // The button reaches up behind this point, but it is clipped there and must not be triggered.
    click({150, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("click"));

    button->setHeight(100);
    frames();
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollerTest, APressTriggersUntilItHasMovedFarEnoughToBeADrag) {
    // Moves 15 vertically, short of the 20 a drag needs. The 40 sideways do not count, as there is
    // nothing to scroll that way.
    drag({150, 200}, {190, 185});
    EXPECT_THAT(takeHeard(), ElementsAre("click", "triggered"));
    EXPECT_EQ(position(), 0);

    swipe();
    frames(20);
    releasePointer(1, {150, 160});
    frames(20);
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_NE(button->state(), State::DOWN);
    EXPECT_EQ(position(), 100) << "a finger that has come to rest starts no glide";
}

TEST_F(ScrollerTest, GlidesOnAfterAFlickAndThenFallsIdle) {
    swipe();
    // Released right after the last move, without resting frames, so the finger's speed carries
    // on.
    releasePointer(1, {150, 160});
    frames(180);
    EXPECT_GT(position(), 200);
    EXPECT_LT(position(), 500);
    EXPECT_FALSE(animationClock().contains(scroller.get()));
    EXPECT_FALSE(bar().visible());
}

TEST_F(ScrollerTest, ATapOnAGlideOnlyStopsIt) {
    swipe();
    releasePointer(1, {150, 160});
    frames(3);
    const double caughtAt = position();
    click({150, 200});
    frames(10);
    EXPECT_EQ(position(), caughtAt);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(ScrollerTest, TheWheelScrollsWithinTheContentUnlessThePolicyForbids) {
    hover({150, 200});
    // A notch scrolls by 48, so 2 give 96 and -0.5 takes off 24. The large turns stop at 1000 -
    // 200 = 800 and at 0.
    for (const auto& [notches, expected] : {std::pair{2.0, 96}, {-0.5, 72}, {100, 800}, {-100, 0}}) {
        engine().turnWheel({0, notches});
        EXPECT_EQ(position(), expected);
    }
    scroller->setVerticalScrollPolicy(ScrollPolicy::OFF);
    engine().turnWheel({0, 1});
    // With scrolling off, even a move of 160 remains a press.
    drag({150, 280}, {150, 120});
    EXPECT_EQ(position(), 0);
    EXPECT_THAT(takeHeard(), ElementsAre("click", "triggered"));
}

TEST_F(ScrollerTest, AFloatingBarShowsForAMomentAndAFixedOneWhileThereIsMore) {
    EXPECT_FALSE(bar().visible());
    scroller->revealScrollBars();
    frames(30);
    EXPECT_TRUE(bar().visible());
    frames(60);
    EXPECT_FALSE(bar().visible());

    scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::FIXED);
    frames(120);
    EXPECT_TRUE(bar().visible());
    // The content is now exactly as high as the view.
    button->setHeight(200);
    frames();
    EXPECT_FALSE(bar().visible());
}

TEST_F(ScrollerTest, TheThumbFollowsADragWhichIsNoClick) {
    hover({150, 200});
    frames(120);
    // The view shows a fifth of the content, so the thumb takes a fifth of 200.
    EXPECT_BOX(bar().thumb().boundsIn(nullptr), 290, 100, 10, 40);
    drag({295, 105}, {250, 185});
    frames(30);
    // The thumb moved 80 of its 160 of travel, which is half of the 800. Leaving the bar sideways
    // does not matter.
    EXPECT_EQ(position(), 400);
    EXPECT_BOX(bar().thumb().boundsIn(nullptr), 290, 180, 10, 40);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

} // namespace
} // namespace quillane::kit
