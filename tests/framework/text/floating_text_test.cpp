/*
 * Steps floating texts through growing, standing and fading by counted advances, and checks them
 * at the turning points. The label, which is the text's last child, carries the scale and alpha,
 * while the text itself slides, hides and leaves its parent. The last case breaks a line that has
 * too little room and checks that the first line keeps its place.
 */
#include "framework/text/floating_text.h"

#include "framework/animation/animation_manager.h"
#include "framework/edition.h"
#include "support/engine_test.h"

namespace quillane::framework {
namespace {

class FloatingTextTest : public EngineTest {
protected:
    static const DisplayObject& labelOf(const FloatingText& text) { return *text.children().back(); }

    static void advance(int frameCount) {
        for (int frame = 0; frame < frameCount; ++frame) AnimationManager::advanceFrame(SECONDS_PER_FRAME);
    }
};

TEST_F(FloatingTextTest, GrowsStandsAndFadesAroundItsOriginOnTheManagersClock) {
    const auto text = mainStage().add<FloatingText>();
    const DisplayObject& label = labelOf(*text);
    text->setText("Well done");
    text->animate();

    // 33 steps of 0.03 make 0.99, and the 34th makes 1.02, with which the text is fully opaque.
    advance(33);
    EXPECT_LT(label.alpha(), 1);
    advance(1);
    EXPECT_EQ(label.alpha(), 1);
    EXPECT_NEAR(label.scaleX(), 1.02, 1e-9);
    EXPECT_NEAR(text->bounds().center().x, 0, 1e-9);
    EXPECT_NEAR(text->bounds().center().y, 0, 1e-9);
    EXPECT_NEAR(text->width(), label.width() + byEdition(0, 6), 1e-9);

    advance(12);
    EXPECT_EQ(label.alpha(), 1);
    // Fading takes 50 steps of 0.02, and after 49 of them 0.02 is left. The last one hides the
    // text but leaves it on its parent, as destoyOnFinish is not set.
    advance(49);
    EXPECT_NEAR(label.alpha(), 0.02, 1e-9);
    advance(1);
    EXPECT_FALSE(text->visible());
    EXPECT_TRUE(text->parent());
    EXPECT_FALSE(AnimationManager::miscAnimator().contains(text.get()));
}

TEST_F(FloatingTextTest, SlidesGrowsBeyondOneOnlyWhileFadingAndMayDestroyItself) {
    const auto text = mainStage().add<FloatingText>(BLACK, "OpenSans", 20, 1, 1.25, 0.125, 0.25, 3);
    text->slideSpeed = 10;
    text->destoyOnFinish = true;
    text->animate();

    advance(2);
    // Two full steps of slideSpeed would make 20, so the slide loses some of it on the way.
    EXPECT_DOUBLE_EQ(text->y(), 19.4);
    advance(5);
    EXPECT_EQ(labelOf(*text).scaleX(), 1);
    advance(2);
    EXPECT_EQ(labelOf(*text).scaleX(), 1.25);
    // The tenth advance ends the fade and the text destroys itself. The call to destroy() below is
    // then a second one, which has to be allowed.
    advance(1);
    EXPECT_FALSE(text->parent());
    text->destroy();
}

TEST_F(FloatingTextTest, WrapsIntoEvenLinesBelowTheFirstWhereItsRoomIsTooNarrow) {
    const auto text = mainStage().add<FloatingText>(BLACK, "OpenSans", 28);
    text->setPosition(150, 100);
    text->setText("Press Spacebar or Reset to start over");
    const Rect whole = text->grownBounds();
    // Room of exactly its own width still holds the text on one line.
    text->setMaxWidth(whole.width);
    EXPECT_EQ(text->grownBounds(), whole);

    text->setMaxWidth(0.9 * whole.width);
    const auto& label = dynamic_cast<const TextField&>(labelOf(*text));
    const std::vector<TextLayout::Line>& lines = label.layout().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[1].box.width, 0.7 * lines[0].box.width); // no word on its own
    const Rect wrapped = text->grownBounds();
    EXPECT_LE(wrapped.width, 0.9 * whole.width);
    EXPECT_NEAR(wrapped.center().x, 150, 1e-9);
    EXPECT_NEAR(wrapped.y, whole.y, 1e-9);
    EXPECT_NEAR(wrapped.height, 2 * whole.height, 0.5 * whole.height);

    // It grows about the middle of its first line.
    text->animate();
    advance(40);
    // For example, at a scale of 1.02 a top edge 20 above the middle at 100 would stand at 100 -
    // 1.02 * 20 = 79.6.
    EXPECT_NEAR(text->bounds().y, 100 - label.scaleY() * (100 - wrapped.y), 1e-9);
}

} // namespace
} // namespace quillane::framework
