/*
 * Checks which pairs of boxes and circles collide, and what the entities report about it. Entities
 * are placed at an offset from each other under separate parents and tested in both directions,
 * since the answer must not depend on who asks. The other tests follow the event that a hit sends
 * up to the stage, and the errors for unknown shapes and for an entity without behaviour.
 */
#include "framework/entities/game_entity_2d.h"

#include "framework/animation/animation_manager.h"
#include "framework/events/collision_event.h"
#include "platform/display/quad.h"
#include "support/engine_test.h"
#include "support/errors.h"

namespace quillane::framework {
namespace {

constexpr auto BOX = CollisionMethod::HIT_BOX, CIRCLE = CollisionMethod::HIT_RADIUS;

// The size is the one before scaling; a circle of 20 by 20 has a radius of 10.
struct Shape {
    std::string_view type;
    double width, height;
    int rounding = 0;
    double scale = 1;
};

struct GameEntityTest : EngineTest {
    /// Centred on its origin, in a parent of its own, so that only the stage's coordinates can be compared.
    GameEntity2D& place(const Shape& shape, Point offset = {}) {
        const auto parent = mainStage().add<Sprite>();
        parent->setPosition(Point{200, 200} + offset);
        const auto entity = parent->add<GameEntity2D>(true, shape.type);
        // Moves the quad's pivot to its middle, so that the offset between two entities is the
        // distance between their centres.
        entity->add<Quad>(shape.width, shape.height)->alignPivot();
        entity->roundedCornerDistance = shape.rounding;
        entity->setScale(shape.scale);
        return *entity;
    }
};

// Touching is no hit: a box's half width of 10 and a marble's radius of 5 meet at 15, so 14 hits
// and 15 does not. Off the corner at -20, 2 a marble at -23, 5 is 4.2 away and hits, while one at
// -23, 6 is exactly 5 away. Overlap alone is not enough either: boxes 16, 16 apart share a corner
// but lie out of reach. Offsets of 14.9 count as 14, which brings a distance of 21.1 down to 19.8,
// below the two radii.
TEST_F(GameEntityTest, CollisionCases) {
    const Shape box{BOX, 20, 20}, ball{CIRCLE, 20, 20}, marble{CIRCLE, 10, 10};
    const struct {
        const char* what;
        Shape first, second;
        Point offset;
        bool hits;
    } cases[] = {
        {"overlapping boxes", box, box, {10, 0}, true},
        {"boxes that only touch", box, box, {20, 0}, false},
        {"overlapping corners within reach", box, box, {15, 15}, true},
        {"overlapping corners out of reach", box, box, {16, 16}, false},
        {"overlapping circles", ball, ball, {19, 0}, true},
        {"touching circles", ball, ball, {20, 0}, false},
        {"distances cut to whole units", ball, ball, {14.9, 14.9}, true},
        {"a circle amid a box", {BOX, 100, 100}, {CIRCLE, 4, 4}, {0, 0}, true},
        {"a circle inside a box but out of reach", {BOX, 100, 100}, {CIRCLE, 4, 4}, {45, 45}, false},
        {"over the right side", box, marble, {14, 0}, true},
        {"over the left side", box, marble, {-14, 0}, true},
        {"touching a side", box, marble, {15, 0}, false},
        {"over the top", box, marble, {0, -14}, true},
        {"over the bottom", box, marble, {0, 14}, true},
        {"touching the bottom", box, marble, {0, 15}, false},
        {"over a corner from outside", {BOX, 40, 4}, marble, {-23, 5}, true},
        {"touching a corner", {BOX, 40, 4}, marble, {-23, 6}, false},
        {"inside a sharp corner", box, marble, {9, 9}, true},
        {"inside a corner that is rounded off", {BOX, 20, 20, 5}, marble, {9, 9}, false},
        {"over a rounded corner", {BOX, 20, 20, 5}, marble, {8, -8}, true},
        {"the rounding grows with the scale", {BOX, 4, 4, 1, 5}, marble, {9, 9}, false},
    };
    for (const auto& [what, firstShape, secondShape, offset, hits] : cases) {
        // The last case is a box of 4 by 4 at a scale of 5, so it equals the box of 20 with a
        // rounding of 5 and misses at 9, 9 just the same.
        GameEntity2D &first = place(firstShape), &second = place(secondShape, offset);
        EXPECT_EQ(first.collisionTest(second), hits) << what;
        EXPECT_EQ(second.collisionTest(first), hits) << what;
    }
}

TEST_F(GameEntityTest, OnlyTheTesterSendsAnEventAndOnlyForAHit) {
    GameEntity2D &tester = place({BOX, 20, 20}), &target = place({BOX, 20, 20}, {10, 0});
    int events = 0;
    // The stage hears the event although the tester sits two levels below it, so the event
    // bubbles, and its target remains the tester.
    mainStage().listen(CollisionEvent::COLLISION, &tester, [&](CollisionEvent& event) {
        ++events;
        EXPECT_EQ(event.target(), &tester);
        EXPECT_EQ(event.sourceEntity, &tester);
        EXPECT_EQ(event.collidedWith, &target);
    });
    EXPECT_TRUE(tester.collisionTest(target));
    // Still a hit, but the second argument keeps the event from being sent.
    EXPECT_TRUE(tester.collisionTest(target, false));
    EXPECT_FALSE(tester.collisionTest(tester));
    // Switching off one of the two is enough to prevent a hit in both directions.
    target.collisionsEnabled = false;
    EXPECT_FALSE(tester.collisionTest(target) || target.collisionTest(tester));
    EXPECT_EQ(events, 1);
}

TEST_F(GameEntityTest, RefusesAnUnknownShapeAndHasNoBehaviourOfItsOwn) {
    const auto entity = std::make_shared<GameEntity2D>();
    EXPECT_ERROR(entity->setCollisionType("hitCone"), ArgumentError,
                 "Error CM1: hitCone is not a valid collision method!");
    // The refused shape has not replaced the old one.
    EXPECT_EQ(entity->collisionType(), "hitBox");
    EXPECT_THROW(GameEntity2D(true, ""), ArgumentError);

    entity->enableEvents();
    // The entity is registered, but the base class leaves advanceFrame to its subclasses, so the
    // manager's advance throws.
    EXPECT_THROW(AnimationManager::advanceFrame(0), AbstractMethodError);
    // Also takes the entity off the animator, which would otherwise go on running it.
    entity->destroy();
    EXPECT_FALSE(AnimationManager::entityAnimator().contains(entity.get()));
}

} // namespace
} // namespace quillane::framework
