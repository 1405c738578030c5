/*
 * Adds single obstacles to the stage, changes them, and checks what they draw and the outlines
 * they give for parking and collision.
 */
#include "support/scene_test.h"

namespace quillane::app {
namespace {

using testing::ElementsAre;

class ObstaclesTest : public SceneTest {
protected:
    // Hidden, the scene adds nothing to the stage items, so the counts below belong to the
    // obstacles that a test adds.
    ObstaclesTest() { scene->setVisible(false); }

    std::size_t itemsDrawn() { return engine().drawList().stage.items.size(); }
};

TEST_F(ObstaclesTest, AWallKeepsTheTickMarksThatItStillNeeds) {
    ObstacleWall& wall = *mainStage().add<ObstacleWall>(100, 100); // a square one is vertical
    wall.updateTickMarks(30);
    ASSERT_EQ(wall.tickMarks().size(), 3u);
    EXPECT_EQ(wall.tickMarks().back()->bounds(), (Rect{0, 60, 100, 2}));

    wall.setShowTickMarks(false);
    wall.updateTickMarks(50);
    wall.updateTickMarks(20);
    // The wall itself and three marks: 100 / 50 leaves two of the old ones, and 100 / 20 asks for
    // five, so three are new.
    EXPECT_EQ(itemsDrawn(), 1u + 3); // the two that were kept stay hidden

    for (const double distance : {101.0, 0.0, -5.0, NOT_A_NUMBER}) {
        // Brings marks back before the odd distance, so that a count of one shows them being
        // removed.
        wall.updateTickMarks(10);
        wall.updateTickMarks(distance);
        EXPECT_EQ(itemsDrawn(), 1u) << distance;
    }
}

TEST_F(ObstaclesTest, TheLeftLineOfAnAngledSpaceIsShorter) {
    ObstacleTrailer& trailer = *mainStage().add<ObstacleTrailer>(40, 200);
    trailer.setRotation(-PI / 6);
    trailer.setSpaceWidth(60);
    // A space of 60 around a trailer of 40 leaves 10 on either side, and 10 × tan 30° = 5.77 is
    // what the left line lacks.
    EXPECT_THAT(trailer.victoryBounds().points(),
                ElementsAre(isAt(-13, -2), isAt(53, -2), isAt(53, 202), isAt(-13, 202 - 5.77, 5e-3)));

    const Rect box = trailer.cbToggle().boundsIn(nullptr);
    EXPECT_THAT((Point{box.x, box.y} - trailer.localToGlobal({0, 200})), isAt((40 - box.width) / 2, 0.3 * box.height));
}

TEST_F(ObstaclesTest, ANewBodyTakesThePlaceOfTheOldOne) {
    ObstacleTrailer& trailer = *mainStage().add<ObstacleTrailer>(40, 200, true);
    trailer.setShowCheckbox(false);
    EXPECT_TRUE(showsPicture("Trailer"));
    trailer.draw(30, 100);
    EXPECT_FALSE(showsPicture("Trailer"));
    EXPECT_EQ(itemsDrawn(), 1u);
    EXPECT_EQ(trailer.trailerBottomY(), 100);
    EXPECT_EQ(trailer.collisionBounds().points()[2], (Point{30, 100}));

    trailer.setEnabled(false);
    trailer.drawWithTexture(40, 200);
    EXPECT_EQ(itemsDrawn(), 2u); // the lines, which this trailer hides while it stands between them
}

} // namespace
} // namespace quillane::app
