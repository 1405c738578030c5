/*
 * Finds a glyph by its packed key or rasterises it, strengthens its coverage and uploads it to a
 * place on a shelf. When no place is left, the batch is flushed and all glyphs are forgotten, so a
 * Glyph's source holds only until a later call to glyph() overflows the texture. beginFrame()
 * counts such overflows and moves to the larger texture when they persist.
 */
#include "platform/display/gl/glyph_cache.h"

#include <utility>

namespace quillane::inline display {

namespace {

constexpr int FIRST_SIDE = 1024;
constexpr int LARGEST_SIDE = 2048;
constexpr int BORDER = 1;
// Rounding shelf heights up to a multiple of this lets glyphs of nearly equal height share a
// shelf.
constexpr int SHELF_STEP = 4;

std::uint64_t packed(const GlyphCache::Key& key) {
    std::uint64_t bits = static_cast<std::uint64_t>(key.face) * 2 + key.fitsGrid;
    // Shape, size and shift take 16 bits each, below the face and the grid flag. Each must lie
    // within 0 and 65535, or it would spill into its neighbour and two keys could collide; the
    // largest size, 256 pixels, is 4096 steps.
    for (const int field : {key.shape, key.size, key.shift}) bits = bits << 16 | static_cast<std::uint64_t>(field);
    return bits;
}

Font::Raster rasterOf(const GlyphCache::Key& key) {
    constexpr double SMALLEST_FITTED = 9, LARGEST_FITTED = 36;
    constexpr double ROUNDING = 0.6; // a little too tall reads better than a little too short
    const double size = 1.0 * key.size / GlyphCache::SIZE_STEPS;
    const double xHeight = Font::of(key.face).xHeight();
    const bool isFitted = key.fitsGrid && size >= SMALLEST_FITTED && size <= LARGEST_FITTED;
    // Only the height is fitted, so widths still agree with the advances. With an x-height of 0.5,
    // size 13 gives floor(6.5 + 0.6) = 7 pixels and a height of 14, while size 12.5 gives 6 and a
    // height of 12.
    return {{size, isFitted ? std::floor(size * xHeight + ROUNDING) / xHeight : size},
            1.0 * key.shift / GlyphCache::SHIFT_STEPS};
}

/// Strengthens partly covered pixels: a stem that straddles two would otherwise look paler than one that fills one.
std::uint8_t strengthened(int coverage) {
    // Leaves 0 and 255 as they are and cannot exceed 255; 128 becomes 128 + 21 = 149.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / (3 * 255));
}

} // namespace

GlyphCache::GlyphCache(PatchBatch& batch)
    : batch_(batch), texture_(GlTexture::create(FIRST_SIDE, FIRST_SIDE, GL_ALPHA, nullptr)) {}

void GlyphCache::deleteGlObjects() {
    glDeleteTextures(1, &texture_.name);
}

void GlyphCache::beginFrame() {
    // A frame without an overflow sets the count back. One overflow may only mean that old glyphs
    // had piled up; a second before such a frame calls for the larger texture.
    if (!std::exchange(hasOverflowed_, false)) overflows_ = 0;
    if (overflows_ < 2 || texture_.width == LARGEST_SIDE) return;
    deleteGlObjects();
    texture_ = GlTexture::create(LARGEST_SIDE, LARGEST_SIDE, GL_ALPHA, nullptr);
    clear();
}

GlyphCache::Glyph GlyphCache::glyph(const Key& key) {
    if (const auto found = glyphs_.find(packed(key)); found != glyphs_.end()) return found->second;
    const Glyph made = rasterise(key);
    // Stored only after rasterising, which may empty the map on its way.
    return glyphs_[packed(key)] = made;
}

GlyphCache::Glyph GlyphCache::rasterise(const Key& key) {
    const Font& font = Font::of(key.face);
    const Font::Raster raster = rasterOf(key);
    const Font::PixelBox box = font.pixelBox(key.shape, raster);
    const int width = box.width + 2 * BORDER, height = box.height + 2 * BORDER;
    coverage_.assign(static_cast<std::size_t>(width * height), 0);
    // Starts one row down and one pixel in, with the full width as stride, so the border stays 0:
    // a box of 8 by 10 gets a buffer of 10 by 12 and starts at index 11.
    font.rasterise(key.shape, raster, coverage_.data() + BORDER * width + BORDER, width);
    for (std::uint8_t& pixel : coverage_) pixel = strengthened(pixel);

    // Comes before the texture is bound, because it may flush the batch, and that may bind
    // another.
    const Point place = allocate(width, height);
    glBindTexture(GL_TEXTURE_2D, texture_.name);
    // Rows are packed without padding, whereas OpenGL by default expects each to start at a
    // multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, toInt(place.x), toInt(place.y), width, height, GL_ALPHA, GL_UNSIGNED_BYTE,
                    coverage_.data());
    return {{place.x, place.y, 1.0 * width, 1.0 * height}, {1.0 * box.left - BORDER, 1.0 * box.top - BORDER}};
}

Point GlyphCache::allocate(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves_) {
        // The upper limit keeps low glyphs from wasting tall shelves: a height of 13 rounds to 16
        // and accepts shelves from 16 to 24.
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (!suits || shelf.filledTo + width > texture_.width) continue;
        return {1.0 * std::exchange(shelf.filledTo, shelf.filledTo + width), 1.0 * shelf.top};
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > texture_.height) {
        batch_.flush();
        clear();
        top = 0;
        hasOverflowed_ = true;
        // beginFrame() asks only whether there were two, so counting stops there.
        overflows_ = std::min(overflows_ + 1, 2);
    }
    shelves_.push_back({top, shelfHeight, width});
    return {0, 1.0 * top};
}

void GlyphCache::clear() {
    glyphs_.clear();
    shelves_.clear();
}

} // namespace quillane::inline display
