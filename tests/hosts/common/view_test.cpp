/*
 * Checks what the test helpers report as visible on the stage: where pictures are drawn and which
 * texts show. Each test builds a small display tree and then queries it by texture name or by
 * text.
 */
#include <gmock/gmock.h>

#include "platform/display/image.h"
#include "platform/display/slice_image.h"
#include "platform/display/text_field.h"
#include "support/engine_test.h"
#include "support/textures.h"

namespace quillane {
namespace {

using testing::ElementsAre;
using ViewTest = EngineTest;

TEST_F(ViewTest, MergesSlicesAndLeavesOutWhatDoesNotShow) {
    const TexturePtr frame = makeTexture(30, 30, "Frame");
    mainStage().add<Image>(frame)->setX(500);
    const auto window = mainStage().add<Sprite>();
    window->setClipRect(Rect{0, 20, 200, 100});
    // The slices count as one picture of 80 by 60. The clip starts at y = 20, which leaves {0, 20,
    // 80, 40}.
    window->add<SliceImage>(SlicedTexture{frame, {10, 10, 10, 10}})->setSize(80, 60);
    window->add<TextField>("clipped away");
    mainStage().add<TextField>("off the window")->setX(2000);
    mainStage().add<TextField>("transparent")->setAlpha(0);
    mainStage().add<TextField>("<b>shown</b>")->setHtml(true);

    EXPECT_THAT(findPicture("Frame"), ElementsAre(Rect{500, 0, 30, 30}, Rect{0, 20, 80, 40}));
    EXPECT_THAT(shownTexts(), ElementsAre("shown"));
}

TEST_F(ViewTest, GivesTheOverlayInStageCoordinates) {
    // One stage unit now spans two overlay units, so x = 100 is reported as 50 and a width of 30
    // as 15.
    mainStage().setStageSize(512, 300);
    engine().overlay().add<Image>(makeTexture(30, 30, "Logo"))->setX(100);
    EXPECT_EQ(pictureBox("Logo"), (Rect{50, 0, 15, 15}));
}

} // namespace
} // namespace quillane
