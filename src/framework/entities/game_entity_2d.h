// The base of objects that move themselves: AnimationManager advances one while its events are enabled. It collides
// with others of its kind as a box or as a circle around its origin.
#pragma once

#include <string>
#include <string_view>

#include "framework/display/event_sprite.h"
#include "framework/entities/collision_method.h"
#include "platform/display/animator.h"

namespace quillane::framework {

class GameEntity2D : public EventSprite, public IAnimatable {
public:
    explicit GameEntity2D(bool collisionsEnabled = false, std::string_view collisionType = CollisionMethod::HIT_BOX,
                          bool solid = true);

    /// On a hit this entity, and not the target, sends a bubbling CollisionEvent. Entities whose origins lie further
    /// apart than about half their sizes together never hit, even if their corners overlap.
    bool collisionTest(GameEntity2D& target, bool dispatchCollisionEvent = true);

    /// For a subclass to replace; throws an AbstractMethodError.
    void advanceFrame(double time) override;

    void enableEvents() override;
    void disableEvents() override;

    /// The edges of the bounds on the stage.
    int top() const { return toInt(boundsIn(nullptr).y); }
    int bottom() const { return toInt(boundsIn(nullptr).bottom()); }
    int left() const { return toInt(boundsIn(nullptr).x); }
    int right() const { return toInt(boundsIn(nullptr).right()); }
    /// A quarter of width plus height, on the stage.
    int radius() const;

    /// One of CollisionMethod's.
    const std::string& collisionType() const { return collisionType_; }
    void setCollisionType(std::string_view type);

    bool collisionsEnabled;
    /// For owners and subclasses; the test does not read it.
    bool solid;
    /// How far the corners of a box are rounded against circles, in its own units.
    int roundedCornerDistance = 0;

private:
    bool isCircle() const { return collisionType_ == CollisionMethod::HIT_RADIUS; }
    bool hits(const GameEntity2D& target) const;
    bool boxHitsCircle(Point center, int circleRadius) const;

    std::string collisionType_;
};

} // namespace quillane::framework
