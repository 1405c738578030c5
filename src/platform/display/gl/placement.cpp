/*
 * Carries a box through the placement's matrix into a patch. If the matrix neither turns nor
 * skews, both axes are snapped to whole pixels.
 */
#include "platform/display/gl/placement.h"

namespace quillane::inline display {

namespace {

constexpr double THIN = 8; // pixels, below which one more or less would show

/// The length is negative along a mirrored axis.
void snapSpan(double& start, double& length, bool keepsThinWidth) {
    // A span from 10.4 to 13.6 snaps to 10 and 14, so 4 pixels, while one from 10 to 13.2 gets 3.
    // With `keepsThinWidth` the length 3.2 is snapped by itself, and both get 3.
    const double low = Placement::snap(std::min(start, start + length));
    const double width = keepsThinWidth && length != 0 && std::abs(length) < THIN
                             ? std::max(1.0, Placement::snap(std::abs(length)))
                             : Placement::snap(std::max(start, start + length)) - low;
    // A mirrored span starts at its high end.
    start = length < 0 ? low + width : low;
    length = std::copysign(width, length);
}

Patch place(const Placement& placement, const Rect& box, Color color, bool keepsThinWidth) {
    Matrix shape = Matrix{box.width, 0, 0, box.height, box.x, box.y}.then(placement.toPixels);
    if (placement.isUpright()) {
        snapSpan(shape.tx, shape.a, keepsThinWidth);
        snapSpan(shape.ty, shape.d, keepsThinWidth);
    }
    return {.shape = shape, .color = color, .alpha = placement.alpha, .hasSoftEdges = !placement.isUpright()};
}

} // namespace

Patch Placement::patch(const Rect& box, Color color) const {
    return place(*this, box, color, false);
}

Patch Placement::rule(const Rect& box, Color color) const {
    return place(*this, box, color, true);
}

} // namespace quillane::inline display
