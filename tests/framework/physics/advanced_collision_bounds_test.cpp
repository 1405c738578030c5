/*
 * Checks where the outlines of two squares cross, as a point in the frame that both share, and
 * when a crossing is passed over. What a square draws matters as well as its outline, so the two
 * are made to match except where a case needs them to differ. Later cases change a square between
 * checks to see what the next check takes in.
 */
#include "framework/physics/advanced_collision_bounds.h"

#include <gtest/gtest.h>

#include "framework/edition.h"
#include "platform/display/quad.h"

namespace quillane::framework {
namespace {

/// Draws exactly the square that it collides with.
struct Square : Sprite {
    Square(double x, double y, double side) {
        add<Quad>(side, side);
        outline->setRectangle(0, 0, side, side);
        setPosition(x, y);
    }

    std::optional<Point> hits(const Square& other) const { return outline->checkCollision(*other.outline); }

    // Made before the constructor's body runs, which already sets its rectangle.
    std::shared_ptr<AdvancedCollisionBounds> outline = add<AdvancedCollisionBounds>();
};

TEST(CollisionOutline, ReportsTheCrossingOnItsFirstEdgeThatCrosses) {
    const Square square(0, 0, 10), overCorner(5, 5, 10), inside(2, 2, 3), alongTop(4, 0, 3), touching(10, 0, 10);
    // The outlines also cross at (5, 10), but the right edge of the square comes before its bottom
    // edge.
    EXPECT_EQ(square.hits(overCorner), (Point{10, 5}));
    EXPECT_EQ(overCorner.hits(square), (Point{10, 5}));
    EXPECT_EQ(square.hits(alongTop), (Point{7, 0}));
    EXPECT_FALSE(square.hits(inside));
    EXPECT_FALSE(square.hits(touching));
    EXPECT_TRUE(square.outline->checkContains(*inside.outline));
    EXPECT_FALSE(square.outline->checkContains(*overCorner.outline));

    Square reaching(10, 10, 10); // its outline meets at one point, but it draws more than that
    // Draws from (9, 9) to (10, 10), inside the square, so the shared corner counts as a hit,
    // unlike the edge shared with touching.
    reaching.add<Quad>(1, 1)->setPosition(-1, -1);
    EXPECT_EQ(square.hits(reaching), (Point{10, 10}));
}

TEST(CollisionOutline, TestsInTheFrameOfTheSceneWhereverTheSceneIsDrawn) {
    Sprite scene;
    const auto square = scene.add<Square>(0, 0, 10), overCorner = scene.add<Square>(5, 5, 10);
    scene.setPosition(300.25, -70.5);
    EXPECT_EQ(square->hits(*overCorner), (Point{10, 5}));
    scene.setPosition(0, 0);
    overCorner->setX(12);
    EXPECT_FALSE(square->hits(*overCorner));
}

TEST(CollisionOutline, PassesOverWhatIsDisabledHiddenOrNoEdge) {
    Square square(0, 0, 10), other(5, 5, 10);
    other.outline->enabled = false;
    EXPECT_FALSE(square.hits(other) || other.hits(square));
    other.outline->enabled = true;
    other.setVisible(false);
    EXPECT_FALSE(square.hits(other) || other.hits(square));
    other.setVisible(true);

    other.outline->clear();
    other.outline->addPoint(0, 2);
    EXPECT_FALSE(square.hits(other));
    // A point is relative to the one before, so the line runs from (0, 2) to (10, 2). With the
    // other at (5, 5) that is (5, 7) to (15, 7), which meets the right edge at (10, 7).
    other.outline->addPoint(10, 0);
    EXPECT_EQ(other.outline->numLines(), 1);
    EXPECT_EQ(square.hits(other), (Point{10, 7}));
    // Edges with a NaN end drop out. The left edge at x 5 remains and crosses the bottom at (5,
    // 10).
    other.outline->setRectangle(0, 0, NOT_A_NUMBER, 10);
    EXPECT_EQ(square.hits(other), (Point{5, 10}));
}

TEST(CollisionOutline, OnlyTheMobileEditionMissesAChangeInPlace) {
    Square square(0, 0, 10), other(15, 5, 10);
    ASSERT_FALSE(square.hits(other));
    // The square now reaches to 20, past the other's left edge at 15. The mobile edition takes
    // this in with update(true), whereas it notices the move below by itself.
    square.setScale(2);
    EXPECT_EQ(square.hits(other).has_value(), IS_WEB);
    square.outline->update(true);
    EXPECT_TRUE(square.hits(other));
    square.setX(-20);
    EXPECT_FALSE(square.hits(other));
}

} // namespace
} // namespace quillane::framework
