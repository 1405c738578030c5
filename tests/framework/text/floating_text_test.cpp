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
    EXPECT_DOUBLE_EQ(text->y(), 19.4);
    advance(5);
    EXPECT_EQ(labelOf(*text).scaleX(), 1);
    advance(2);
    EXPECT_EQ(labelOf(*text).scaleX(), 1.25);
    advance(1);
    EXPECT_FALSE(text->parent());
    text->destroy();
}

} // namespace
} // namespace quillane::framework
