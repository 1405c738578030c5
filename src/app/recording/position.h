// A place and a heading.
#pragma once

namespace quillane::app {

struct Position {
    bool operator==(const Position&) const = default;

    double x = 0, y = 0;
    double rotation = 0; // radians
};

} // namespace quillane::app
