// Where an item of a draw list lands in the framebuffer. What stands upright is snapped to whole pixels, to be sharp;
// what is turned gets soft edges instead.
#pragma once

#include "platform/display/gl/patch_batch.h"

namespace quillane::inline display {

struct Placement {
    /// The nearest edge of a pixel. Two lengths that differ only by rounding errors go the same way, even at a half.
    static double snap(double pixels) { return std::floor(pixels + 0.5 + 1 / 1021.0); }

    /// Neighbours that share an edge still do afterwards.
    static Rect snap(const Rect& pixels) {
        const double left = snap(pixels.x), top = snap(pixels.y);
        return {left, top, snap(pixels.right()) - left, snap(pixels.bottom()) - top};
    }

    bool isUpright() const { return toPixels.b == 0 && toPixels.c == 0; }

    /// Covers a box of the item's frame, and meets its neighbours without a seam.
    Patch patch(const Rect& box, Color color) const;
    /// The same, except that a thin box has the same whole number of pixels, at least one, wherever it lies.
    Patch rule(const Rect& box, Color color) const;

    Matrix toPixels; // from the item's frame
    Rect clip;       // in whole pixels
    double alpha = 1;
};

} // namespace quillane::inline display
