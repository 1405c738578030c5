// Turns laid-out text into patches. Upright text at rest is rasterised at its exact size and set on the pixel grid.
// Text that is turned, stretched, huge or in the middle of growing is scaled from one of a few sizes instead, so that
// it moves smoothly and does not flood the glyph cache.
#pragma once

#include <vector>

#include "platform/display/draw_list.h"
#include "platform/display/gl/glyph_cache.h"
#include "platform/display/gl/placement.h"
#include "platform/display/text_layout.h"

namespace quillane::inline display {

class TextDrawer {
public:
    explicit TextDrawer(PatchBatch& batch) : batch_(batch), cache_(batch) {}
    void deleteGlObjects() { cache_.deleteGlObjects(); }

    void beginFrame();
    void draw(const DrawItem& item, const Placement& placement);

private:
    struct ScaledText {
        const TextLayout* layout; // only ever compared
        double scale;
    };

    bool isChangingScale(const DrawItem& item);
    void drawOnGrid(const TextLayout::Glyph& glyph, Point pen, double size, const Placement& placement);
    void drawScaled(const TextLayout::Glyph& glyph, Point pen, double size, const Placement& placement);
    void add(const GlyphCache::Glyph& cached, const Matrix& fromRaster, Color color, const Placement& placement);

    PatchBatch& batch_;
    GlyphCache cache_;
    std::vector<ScaledText> scaledNow_;
    std::vector<ScaledText> scaledBefore_;
};

} // namespace quillane::inline display
