#include "platform/display/gl/text_drawer.h"

#include <algorithm>

namespace quillane::inline display {

namespace {

constexpr double SMALLEST_SIZE = 1; // pixels to the em; less is not drawn

/// A window's two scales differ a little, since the stage's size is a whole number.
bool isNearly(double value, double wanted) {
    return std::abs(value - wanted) < 0.015 * wanted;
}

/// The pen's positions within a pixel. Small text needs several to be evenly spaced.
int shiftCount(double size) {
    return size < 24 ? GlyphCache::SHIFT_STEPS : size < 48 ? 2 : 1;
}

/// Holds all the ink of any glyph.
Rect reach(const TextLayout::Glyph& glyph, Point pen) {
    const double em = glyph.format.size;
    return {pen.x - em / 2, pen.y - 1.5 * em, glyph.advance + em, 2 * em};
}

/// Joins its neighbours as a patch does, and is as thick as a rule.
Patch underline(const TextFormat& format, Point pen, double width, const Placement& placement) {
    const Rect box{pen.x, pen.y + 0.1 * format.size, width, 0.06 * format.size};
    Patch patch = placement.patch(box, format.color);
    patch.shape.d = placement.rule(box, format.color).shape.d;
    return patch;
}

} // namespace

void TextDrawer::beginFrame() {
    cache_.beginFrame();
    scaledBefore_.swap(scaledNow_);
    scaledNow_.clear();
}

bool TextDrawer::isChangingScale(const DrawItem& item) {
    const ScaledText now{item.text.get(), item.transform.d};
    if (isNearly(now.scale, 1)) return false; // where growth ends, and no further frame may come to sharpen it
    scaledNow_.push_back(now);
    const auto before = std::find_if(scaledBefore_.begin(), scaledBefore_.end(),
                                     [&now](const ScaledText& text) { return text.layout == now.layout; });
    return before != scaledBefore_.end() && before->scale != now.scale;
}

void TextDrawer::draw(const DrawItem& item, const Placement& placement) {
    const Matrix& toPixels = placement.toPixels;
    const double scale = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    const bool isOnGrid = !isChangingScale(item) && placement.isUpright() && isNearly(toPixels.a, toPixels.d);
    const auto& glyphs = item.text->glyphs();

    for (const TextLayout::Line& line : item.text->lines()) {
        // A line starts on a whole pixel, so that it looks the same wherever it stands.
        const Point start = toPixels.apply(Point{item.box.x + line.box.x, item.box.y + line.baseline});
        for (int i = line.begin; i < line.end; ++i) {
            const TextLayout::Glyph& glyph = glyphs[i];
            const Point pen{item.box.x + glyph.x, item.box.y + line.baseline};
            const double size = glyph.format.size * scale;
            if (!(size >= SMALLEST_SIZE) || !toPixels.apply(reach(glyph, pen)).intersects(placement.clip)) continue;

            if (glyph.isUnderlined) {
                const double width = i + 1 < line.end ? glyphs[i + 1].x - glyph.x : glyph.advance;
                batch_.add(underline(glyph.format, pen, width, placement), placement.clip);
            }
            if (!glyph.hasInk) continue;
            if (isOnGrid && size <= GlyphCache::LARGEST_SIZE) {
                const double x = Placement::snap(start.x) + (glyph.x - line.box.x) * toPixels.a;
                drawOnGrid(glyph, {x, Placement::snap(start.y)}, size, placement);
            } else {
                drawScaled(glyph, pen, size, placement);
            }
        }
    }
}

/// `pen` is in pixels.
void TextDrawer::drawOnGrid(const TextLayout::Glyph& glyph, Point pen, double size, const Placement& placement) {
    const int shifts = shiftCount(size);
    const double x = Placement::snap(pen.x * shifts) / shifts, left = std::floor(x);
    const GlyphCache::Key key{glyph.format.face, glyph.shape, roundToInt(size * GlyphCache::SIZE_STEPS),
                              toInt((x - left) * GlyphCache::SHIFT_STEPS), /*fitsGrid=*/true};
    add(cache_.glyph(key), {.tx = left, .ty = pen.y}, glyph.format.color, placement);
}

/// `pen` is in the item's frame.
void TextDrawer::drawScaled(const TextLayout::Glyph& glyph, Point pen, double size, const Placement& placement) {
    constexpr double SIZES_PER_DOUBLING = 2;
    const double nextSize = std::exp2(std::ceil(std::log2(size) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    const int steps = roundToInt(std::min(nextSize, GlyphCache::LARGEST_SIZE) * GlyphCache::SIZE_STEPS);
    const double unit = glyph.format.size * GlyphCache::SIZE_STEPS / steps;
    add(cache_.glyph({glyph.format.face, glyph.shape, steps, 0, /*fitsGrid=*/false}),
        Matrix{unit, 0, 0, unit, pen.x, pen.y}.then(placement.toPixels), glyph.format.color, placement);
}

void TextDrawer::add(const GlyphCache::Glyph& cached, const Matrix& fromRaster, Color color,
                     const Placement& placement) {
    const Matrix inRaster{cached.source.width, 0, 0, cached.source.height, cached.offset.x, cached.offset.y};
    batch_.add({inRaster.then(fromRaster), color, placement.alpha, Patch::Fill::GLYPH, cache_.texture(), cached.source},
               placement.clip);
}

} // namespace quillane::inline display
