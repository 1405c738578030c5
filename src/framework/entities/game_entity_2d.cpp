/*
 * Tests entities for overlap and puts them on AnimationManager's entity animator. collisionTest
 * filters out disabled entities and the entity itself; hits then discards distant pairs cheaply
 * and picks a test by the two shapes. Positions and edges are taken on the stage, so entities with
 * different parents can be compared.
 */
#include "framework/entities/game_entity_2d.h"

#include <algorithm>
#include <cmath>

#include "framework/animation/animation_manager.h"
#include "framework/events/collision_event.h"

namespace quillane::framework {

namespace {

constexpr Point ORIGIN;
constexpr double SIZES_PER_REACH = 1.9; // a little under 2, so that boxes side by side are still within reach

struct Edges {
    double left, right, top, bottom;

    Edges shrunkBy(double inset) const { return {left + inset, right - inset, top + inset, bottom - inset}; }
};

Edges edgesOf(const GameEntity2D& entity) {
    return {static_cast<double>(entity.left()), static_cast<double>(entity.right()), static_cast<double>(entity.top()),
            static_cast<double>(entity.bottom())};
}

/// The length of an offset that is first cut to whole units on each axis.
double wholeLength(Point offset) {
    const double x = toInt(offset.x), y = toInt(offset.y);
    return std::sqrt(x * x + y * y);
}

double sizeOf(const DisplayObject& object) {
    return toInt(std::max(object.width(), object.height()));
}

/// Whether a corner of the box lies within the circle.
bool checkHitCorners(const Edges& box, Point center, int radius) {
    for (const double x : {box.left, box.right}) {
        for (const double y : {box.top, box.bottom}) {
            if (wholeLength(center - Point{x, y}) < radius) return true;
        }
    }
    return false;
}

} // namespace

GameEntity2D::GameEntity2D(bool collisionsEnabled, std::string_view collisionType, bool solid)
    : collisionsEnabled(collisionsEnabled), solid(solid) {
    setCollisionType(collisionType);
}

bool GameEntity2D::collisionTest(GameEntity2D& target, bool dispatchCollisionEvent) {
    if (!collisionsEnabled || !target.collisionsEnabled || &target == this || !hits(target)) return false;
    if (dispatchCollisionEvent) {
        CollisionEvent event(CollisionEvent::COLLISION, true);
        event.sourceEntity = this;
        event.collidedWith = &target;
        // The event holds a plain pointer, so the target has to outlive a handler that destroys
        // it, for the sake of those that run later.
        const auto targetKeptAlive = target.retain();
        dispatch(event);
    }
    return true;
}

bool GameEntity2D::hits(const GameEntity2D& target) const {
    const Point origin = localToGlobal(ORIGIN), targetOrigin = target.localToGlobal(ORIGIN);
    const double distance = toInt(wholeLength(origin - targetOrigin));
    // Two sizes of 100 give a limit of about 105.3, so a distance of 105 goes on to the shape
    // tests and 106 is a miss.
    if (distance > (sizeOf(*this) + sizeOf(target)) / SIZES_PER_REACH) return false;

    // Circles that merely touch do not hit: radii of 10 and 15 need a distance below 25.
    if (isCircle() && target.isCircle()) return distance < static_cast<double>(radius()) + target.radius();
    if (isCircle()) return target.boxHitsCircle(origin, radius());
    if (target.isCircle()) return boxHitsCircle(targetOrigin, target.radius());
    return boundsIn(nullptr).intersects(target.boundsIn(nullptr));
}

bool GameEntity2D::boxHitsCircle(Point center, int circleRadius) const {
    const Edges box = edgesOf(*this);
    if (checkHitCorners(box, center, circleRadius)) {
        if (roundedCornerDistance <= 0) return true;
        const Point alongTop{static_cast<double>(roundedCornerDistance), 0};
        // The distance is in the entity's own units but the edges are in stage units: unrotated
        // and at a scale of 2, 5 becomes 10.
        const double rounding = std::abs(localToGlobal(ORIGIN).x - localToGlobal(alongTop).x);
        // A corner pulled in on both axes must be within reach too. For a box from 0 to 100
        // rounded by 10, a circle of radius 20 at (-10, -10) is 14 from the outer corner but 28
        // from the inner one, and misses.
        return checkHitCorners(box.shrunkBy(rounding), center, circleRadius);
    }

    // With no corner inside, the circle overlaps only if its centre lies in the box or faces a
    // side nearer than the radius: from (115, 50), a radius of 20 reaches the right edge of a box
    // from 0 to 100.
    const bool isWithinWidth = box.left < center.x && center.x < box.right;
    const bool isWithinHeight = box.top < center.y && center.y < box.bottom;
    const auto reaches = [circleRadius](double from, double edge) { return std::abs(from - edge) < circleRadius; };
    if (isWithinHeight) return isWithinWidth || reaches(center.x, box.left) || reaches(center.x, box.right);
    return isWithinWidth && (reaches(center.y, box.top) || reaches(center.y, box.bottom));
}

void GameEntity2D::advanceFrame(double /*time*/) {
    throw AbstractMethodError();
}

void GameEntity2D::enableEvents() {
    AnimationManager::addGameEntity(this);
}

void GameEntity2D::disableEvents() {
    AnimationManager::removeGameEntity(this);
}

int GameEntity2D::radius() const {
    const Edges box = edgesOf(*this);
    // Averages half the width and half the height: 30 by 50 gives 20.
    return toInt((box.right - box.left + box.bottom - box.top) / 4);
}

void GameEntity2D::setCollisionType(std::string_view type) {
    // An unknown name makes isValid throw, so the type set earlier stays.
    if (CollisionMethod::isValid(type)) collisionType_ = type;
}

} // namespace quillane::framework
