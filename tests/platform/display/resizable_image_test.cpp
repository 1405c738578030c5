/*
 * Checks how sliced and tiled images divide a texture, by comparing the boxes they draw with the
 * parts of the texture they take.
 */
#include <gmock/gmock.h>

#include "platform/display/slice_image.h"
#include "platform/display/tiled_image.h"
#include "support/engine_test.h"
#include "support/textures.h"

namespace quillane {
namespace {

using testing::ElementsAre;

class ResizableImageTest : public EngineTest {
protected:
    // The member pointer picks the rectangle to collect, box or source. Boxes are taken without
    // the item's transform.
    std::vector<Rect> painted(Rect DrawItem::*part) {
        std::vector<Rect> rects;
        for (const DrawItem& item : engine().drawList().stage.items) rects.push_back(item.*part);
        return rects;
    }
};

TEST_F(ResizableImageTest, SlicesKeepTheirCapsUntilThereIsNoRoomForThem) {
    const auto image = mainStage().add<SliceImage>(SlicedTexture::horizontal(makeTexture(20, 10), 6, 10), 2);
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 40, 20}));
    image->setSize(100, 30);
    EXPECT_THAT(painted(&DrawItem::box), ElementsAre(Rect{0, 0, 12, 30}, Rect{12, 0, 80, 30}, Rect{92, 0, 8, 30}));
    EXPECT_THAT(painted(&DrawItem::source), ElementsAre(Rect{0, 0, 6, 10}, Rect{6, 0, 10, 10}, Rect{16, 0, 4, 10}));
    // The caps need 12 + 8 = 20, so in a width of 5 they shrink to a quarter, 3 and 2, and the
    // middle disappears.
    image->setWidth(5);
    EXPECT_THAT(painted(&DrawItem::box), ElementsAre(Rect{0, 0, 3, 30}, Rect{3, 0, 2, 30}));
    image->setWidth(NOT_A_NUMBER);
    EXPECT_THAT(painted(&DrawItem::box), ElementsAre());
}

TEST_F(ResizableImageTest, TheLastTileIsCutOff) {
    const auto image = mainStage().add<TiledImage>(makeTexture(10, 10), 2);
    // A tile is 20 by 20 here, so the second loses half its width and both show 8 / 2 = 4 rows of
    // the texture.
    image->setSize(30, 8);
    EXPECT_THAT(painted(&DrawItem::box), ElementsAre(Rect{0, 0, 20, 8}, Rect{20, 0, 10, 8}));
    EXPECT_THAT(painted(&DrawItem::source), ElementsAre(Rect{0, 0, 10, 4}, Rect{0, 0, 5, 4}));
}

} // namespace
} // namespace quillane
