// An object with an outline that the rig can hit.
#pragma once

#include "framework/physics/advanced_collision_bounds.h"

namespace quillane::app {

class ICollider {
public:
    virtual ~ICollider() = default;
    virtual framework::AdvancedCollisionBounds& collisionBounds() = 0;
};

} // namespace quillane::app
