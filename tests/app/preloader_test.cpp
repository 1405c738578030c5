/*
 * Follows the preloader from the first progress report until it leaves the overlay to the program,
 * and the virtual stage that goes with the window size. The fixture puts the preloader on the
 * overlay with a factory for the root object; the tests then report progress or completion to the
 * engine, run frames and read the overlay's draw items. The two editions differ in which side of
 * the stage is fixed: height 600 on the web, width 1024 on mobile.
 */
#include "app/preloader.h"

#include "framework/display/resize_handler.h"
#include "support/engine_test.h"

namespace quillane::app {
namespace {

class PreloaderTest : public EngineTest {
protected:
    PreloaderTest() {
        engine().overlay().add<Preloader>([this] {
            // Taken inside the factory, it shows whether the screen size is already set when the
            // root is made.
            sizeSeenByRoot = framework::ResizeHandler::screenWidth();
            return std::make_shared<Sprite>();
        });
    }

    const std::vector<DrawItem>& overlay() { return engine().drawList().overlay.items; }

    /// The box around the plain rectangles.
    Rect bar() {
        Extent extent;
        for (const DrawItem& item : overlay()) {
            if (!item.text && !item.texture) extent.include(item.box, item.transform);
        }
        return extent.rect();
    }
    bool isFilled(Point point) {
        return std::any_of(overlay().begin(), overlay().end(), [point](const DrawItem& item) {
            return !item.text && item.transform.apply(item.box).contains(point);
        });
    }

    int sizeSeenByRoot = 0;
};

TEST_F(PreloaderTest, TheVirtualStageFollowsTheWindow) {
    engine().reportLoadComplete();
    frames();
    EXPECT_EQ(sizeSeenByRoot, 1024);
    EXPECT_EQ(mainStage().numChildren(), 1);

    // At 800 by 480 the web stage is 800 × 600 / 480 = 1000 wide, and the mobile one is 1024 × 480
    // / 800 = 614.4, cut to 614, high. A window side of 0 gives 0 for the derived side.
    const struct {
        int width, height, webStageWidth, mobileStageHeight;
    } cases[] = {{1280, 800, 960, 640},  {800, 600, 799, 768}, {2048, 1536, 799, 768}, {800, 480, 1000, 614},
                 {1024, 600, 1024, 600}, {640, 0, 0, 0},       {0, 480, 0, 0},         {0, 0, 0, 0}};
    for (const auto& sizes : cases) {
        engine().resizeWindow(sizes.width, sizes.height);
        const auto expected = byEdition(std::pair(sizes.webStageWidth, 600), std::pair(1024, sizes.mobileStageHeight));
        EXPECT_EQ(std::pair(mainStage().stageWidth(), mainStage().stageHeight()), expected) << sizes.width;
        EXPECT_EQ(std::pair(framework::ResizeHandler::screenWidth(), framework::ResizeHandler::screenHeight()),
                  expected);
        EXPECT_EQ(engine().viewport(), (Rect{0, 0, 1.0 * sizes.width, 1.0 * sizes.height}));
        frames();
    }
}

TEST_F(PreloaderTest, OnlyTheMobileEditionSpansTheImmersiveWidth) {
    device.screenInfo.immersiveWidth = 1200;
    engine().reportLoadComplete();
    EXPECT_EQ(engine().viewport().width, byEdition(1024, 1200));
    // 1024 × 600 / 1200 = 512 on mobile.
    EXPECT_EQ(mainStage().stageHeight(), byEdition(600, 512));
}

TEST_F(PreloaderTest, ShowsItsProgressUntilTheProgramTakesOver) {
    engine().reportLoadProgress(95, 1024);
    frames(2);
    const hosts::ViewItem text = view().back();
    EXPECT_EQ(text.text, byEdition<std::string>("Quillane Practice... Loading...", "Loading..."));
    EXPECT_NEAR(text.box.center().x, 512, 1e-9);

    if constexpr (IS_WEB) {
        EXPECT_NEAR(text.box.y, 210, 1e-9);
        EXPECT_EQ(bar(), (Rect{0, 260, 95, 80}));
        // The third dash would not fit.
        for (const double x : {10, 30, 50, 70, 90}) EXPECT_EQ(isFilled({x, 300}), x != 10 && x != 50) << x;
        // The dashes are gaps in the fill, thin enough that 3.5 above and below the middle it is
        // closed.
        EXPECT_TRUE(isFilled({10, 296.5}) && isFilled({10, 303.5}));
        engine().reportLoadComplete();
    } else {
        // Mobile goes by stages, 0.2, 0.7 and then full width, whereas 95 of 1024 would be about
        // 0.09.
        EXPECT_NEAR(bar().width, 0.2 * 1024, 1e-9);
        EXPECT_NEAR(bar().y, 498, 1e-9);
        EXPECT_NEAR(bar().height, 65 + 160.0 / 9, 1e-9);
        EXPECT_NEAR(text.box.center().y, bar().center().y, 1e-9);
        EXPECT_NEAR(view().front().box.center().y, 300, 1e-9);

        engine().reportLoadComplete();
        frames();
        EXPECT_NEAR(bar().width, 0.7 * 1024, 1e-9);
        frames(100);
        engine().dispatch(Preloader::SPLASH_LOADED);
        frames();
        EXPECT_EQ(bar().width, 1024);
        frames();
    }
    EXPECT_TRUE(overlay().empty());
}

} // namespace
} // namespace quillane::app
