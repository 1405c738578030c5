/*
 * Checks where walls, parked trailers and tractor stand for each kind of lot and many window
 * sizes. The tests choose a lot or resize the window, then compare positions with worked values or
 * an earlier snapshot. Toggling the state begins a drive, during which the layout stays frozen and
 * only the picture is fitted to the window; toggling again ends it and lays the lot out anew.
 */
#include "support/scene_test.h"

namespace quillane::app {
namespace {

constexpr int DOCK_HEIGHT = byEdition(30, 33);

class LayoutTest : public SceneTest {
protected:
    const GameSessionLayout& layout() const { return scene->layout(); }

    /// Everything that the path of a drive or its end depends on.
    std::vector<double> geometry() const {
        // Positions are compared exactly, but wall widths and heights are rounded first, so a tiny
        // difference in those does not count as a change.
        std::vector<double> numbers{scene->graphicsScale(), tractor().x(), tractor().y(), scene->trailer().y()};
        for (const auto& wall : {layout().topWall(), layout().leftWall(), layout().bottomWall()}) {
            numbers.insert(numbers.end(), {wall->y(), std::round(wall->width()), std::round(wall->height())});
        }
        for (const auto& trailer : parkedTrailers()) numbers.insert(numbers.end(), {trailer->x(), trailer->y()});
        return numbers;
    }
};

TEST_F(LayoutTest, FitsEachKindOfLotToTheStage) {
    struct Case {
        std::string_view lot;
        double scale, topWallY, bottomWallY, bottomWallEnd;
        bool hasLeftWall, marksBottomWall;
        int openSpace;
    };
    // Except in the parallel lot, the scale is the smaller of stage height over lot depth and
    // stage width over least lot width, at ten units to the foot: 600 / 215 / 10 = 0.27907 for the
    // 90° pull-through, 1024 / 235 / 10 = 0.43574 for the 60° back-in. Spare height lies above a
    // back-in lot (600 - 522.89 = 77.11) and is halved around a pull-through one (127.38 / 2 =
    // 63.69).
    for (const Case& each : {
             Case{PULL_THROUGH, 0.27907, 0, 592.8, 600, true, true, 10},
             Case{"60° Back-In", 0.43574, 77.11, 600 - DOCK_HEIGHT, 600, false, false, 7},
             Case{"45° Pull-Through", 0.39385, 63.69, 529.11, 536.31, false, true, 4},
             Case{PARALLEL, 0.33957, 240.58, 352.22, 359.42, false, false, 1},
             Case{BACK_IN, 0.44444, 0, 600 - DOCK_HEIGHT, 600, true, false, 7},
         }) {
        SCOPED_TRACE(each.lot);
        chooseLot(each.lot);
        EXPECT_NEAR(scene->graphicsScale(), each.scale, 5e-6);
        EXPECT_NEAR(layout().topWall()->y(), each.topWallY, 5e-3);
        EXPECT_NEAR(layout().bottomWall()->y(), each.bottomWallY, 5e-3);
        EXPECT_NEAR(layout().bottomWall()->bounds().bottom(), each.bottomWallEnd, 5e-3);
        EXPECT_EQ(layout().leftWall()->visible(), each.hasLeftWall);
        EXPECT_EQ(layout().bottomWall()->tickMarks().back()->visible(), each.marksBottomWall);
        std::vector<bool> flags(each.lot == PARALLEL ? 4 : 22, true);
        flags[each.openSpace] = false;
        EXPECT_EQ(scene->obstacleTrailerBooleanArray(), flags);
    }
    // These values belong to the loop's last lot, the 90° back-in. At 4.4444 pixels to the foot
    // the tractor starts 64.9 feet from the right edge: 1024 - 288.44 = 735.56.
    EXPECT_NEAR(tractor().x(), 735.56, 5e-3);
    EXPECT_NEAR(parked(2).x(), 146.67, 5e-3);
    ASSERT_EQ(layout().topWall()->tickMarks().size(), 115u);
    EXPECT_NEAR(layout().topWall()->tickMarks().back()->x(), 1013.33, 5e-3);

    // Four 53-foot trailers and three gaps of 22 feet make 278 feet, fitted between margins of 40
    // pixels: 944 / 278 = 3.3957 pixels to the foot. Trailers thus stand 75 feet, or 254.68
    // pixels, apart.
    chooseLot(PARALLEL);
    for (int i = 0; const double x : {40.0, 294.68, 549.35, 804.03})
        EXPECT_THAT(parked(i++).position(), isAt(x, 348, 5e-3));
    // Five feet above the hidden line of a space nine feet wide
    EXPECT_NEAR(tractor().y(), 348 - 1.5 - (8.75 + 5 + 4.25) * 10 * scene->graphicsScale(), 1e-9);
}

TEST_F(LayoutTest, ALengthThatIsWholeIsNotCutShort) {
    // Each of these comes out a hair too small.
    resize(1024, 576);
    chooseLot(BACK_IN, 159); // trailers of 192 pixels
    // A 53-foot trailer is 53 * 576 / 159 = 192 pixels long, so dropping the fraction of a value
    // just below that would shift it by a whole pixel.
    EXPECT_EQ(parked(0).y(), 576 - DOCK_HEIGHT - 192);
    EXPECT_EQ(layout().bottomWall()->y(), 576 - DOCK_HEIGHT);
    chooseLot(PULL_THROUGH, 159);
    EXPECT_EQ(parked(0).y(), (576 - 192) / 2);

    resize(1024, 600);
    chooseLot(PARALLEL, 34, 36);
    EXPECT_EQ(parked(0).y(), 340);
}

TEST_F(LayoutTest, DependsOnNothingThatWentBefore) {
    for (std::size_t index = 0; index < 8; ++index) {
        const std::string name = Scenarios::getAllScenarios()[index]->name();
        SCOPED_TRACE(name);
        startScene();
        chooseLot(name);
        const std::vector<double> fresh = geometry();

        startScene(0, 0);
        chooseLot(name);
        for (const auto& [width, height] : {std::pair{5000, 4000}, {0, 600}, {1, 1}, {60, 600}, {2'000'000'000, 600}}) {
            resize(width, height);
            frames();
            EXPECT_GT(scene->graphicsScale(), 0);
            // The marks are capped, so a stage two billion pixels wide does not get a child for
            // every step along the wall.
            EXPECT_LE(layout().topWall()->numChildren(), ObstacleWall::MAX_TICK_MARKS + 2);
        }
        resize(1024, 600);
        EXPECT_EQ(geometry(), fresh);
        // Laying out the same size twice must not add up either.
        resize(1024, 600);
        EXPECT_EQ(geometry(), fresh);
    }
}

TEST_F(LayoutTest, AResizeDuringADriveMovesNothingAndShowsTheLotWhole) {
    states.toggleState();
    tractor().accelerate();
    tractor().turn(1);
    frames(40);
    // Taken with the tractor in motion; the loop below runs no frames, so a difference can only
    // come from a resize.
    const std::vector<double> before = geometry();
    for (const auto& [width, height] : {std::pair{880, 600}, {0, 0}, {2560, 600}, {1024, 2216}, {300, 600}}) {
        SCOPED_TRACE(concat(width, 'x', height));
        resize(width, height);
        EXPECT_EQ(geometry(), before);
        EXPECT_EQ(layout().stageWidth(), 1024);
        EXPECT_EQ(layout().stageHeight(), 600);
        if (width > 0) expectTheLotToFitTheWindow();
    }
    states.toggleState(); // which ends the drive, so the lot is laid out on the window as it is now
    EXPECT_NEAR(tractor().x(), 300 - 300 / 2200.0 * 649, 1e-9); // the lot is 220 feet wide at least
    // The lot now fits the window by its own layout, so the transform that fitted it during the
    // drive must be gone.
    EXPECT_EQ(scene->transform(), Matrix{});
}

TEST_F(LayoutTest, ACheckBoxUnderEachSpaceEmptiesItUntilTheDriveBegins) {
    for (const std::string_view lot : {BACK_IN, std::string_view("45° Back-In"), PARALLEL}) {
        chooseLot(lot);
        const Rect box = parked(2).cbToggle().boundsIn(nullptr);
        // A box turned with its 45° trailer would have wider bounds, 20 * 1.414 = 28.3 instead of
        // 20.
        EXPECT_NEAR(box.width, byEdition(20.0, 22.5), 1e-9); // upright
        EXPECT_GT(box.y, parked(2).trailerBottomY());
        click(box.center());
        EXPECT_FALSE(scene->obstacleTrailerBooleanArray()[2]);
        EXPECT_FALSE(parked(2).collisionBounds().enabled);
    }
    states.toggleState();
    // The loop has just emptied this space, so a click that still worked would fill it again.
    click(parked(2).cbToggle());
    EXPECT_FALSE(parked(2).isEnabled());
}

TEST_F(LayoutTest, ACheckBoxDrawnSmallerForNarrowSpacesLeavesTheDockAsDeepAsEver) {
    // Either window makes a 12-foot space narrower than the full box: 12 * 300 / 220 = 16.4 pixels
    // against 20, or 12 * 204 / 135 = 18.1 against 22.5.
    const auto [width, height] = byEdition(std::pair{300, 600}, std::pair{1024, 204});
    resize(width, height);
    for (const std::string_view lot : {BACK_IN, std::string_view("45° Back-In")}) {
        SCOPED_TRACE(lot);
        chooseLot(lot);
        const Rect box = parked(2).cbToggle().boundsIn(nullptr), next = parked(3).cbToggle().boundsIn(nullptr);
        if (lot == BACK_IN) {
            EXPECT_LT(box.width, byEdition(20.0, 22.5));
        }
        EXPECT_LE(box.right(), next.x);
        EXPECT_NEAR(box.width, box.height, 1e-9);
        EXPECT_EQ(layout().dockHeight(), DOCK_HEIGHT);
    }
    chooseLot(BACK_IN);
    EXPECT_NEAR(layout().bottomWall()->y(), height - DOCK_HEIGHT, 5e-3);
}

TEST_F(LayoutTest, ARowCopesWithOddRequests) {
    const auto flagsWithOpenSpace = [this](int numTrailers, int openSpace) {
        ObstacleTrailerCollection row(*scene, numTrailers, 0, 0, openSpace);
        row.makeTrailers(4);
        EXPECT_THROW(row.makeTrailers(4), IllegalOperationError);
        return row.booleanArray();
    };
    // An open space of 5 in a row of five falls back on index 1, while 4 in a row of four, or -1,
    // leaves every space filled.
    EXPECT_EQ(flagsWithOpenSpace(5, 5), (std::vector{true, false, true, true, true}));
    EXPECT_EQ(flagsWithOpenSpace(4, 4), std::vector(4, true));
    EXPECT_EQ(flagsWithOpenSpace(5, -1), std::vector(5, true));

    PPObstacleTrailerCollection row(*scene);
    row.makeTrailers(4);
    row.setBooleanArray(std::vector(30, false));
    // Surplus flags are ignored and a short list leaves the rest alone, so the fourth keeps the
    // false of the call before.
    row.setBooleanArray({true, true, true});
    EXPECT_EQ(row.booleanArray(), (std::vector{true, true, true, false}));
}

} // namespace
} // namespace quillane::app
