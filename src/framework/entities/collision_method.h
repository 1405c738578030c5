// The shapes that a game entity can collide as.
#pragma once

#include <string_view>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::framework {

struct CollisionMethod final {
    static constexpr std::string_view HIT_RADIUS = "hitRadius";
    static constexpr std::string_view HIT_BOX = "hitBox";

    /// Never false: anything else is refused with an ArgumentError.
    static bool isValid(std::string_view value) {
        if (value == HIT_RADIUS || value == HIT_BOX) return true;
        throw ArgumentError(concat("Error CM1: ", value, " is not a valid collision method!"));
    }
};

} // namespace quillane::framework
