// The glyphs that have been rasterised, on shelves in one texture. When that is full, it starts afresh.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/font.h"
#include "platform/display/gl/patch_batch.h"

namespace quillane::inline display {

class GlyphCache {
public:
    /// In pixels to the em. Larger text is magnified.
    static constexpr double LARGEST_SIZE = 256;
    static constexpr int SIZE_STEPS = 16; // to a pixel
    static constexpr int SHIFT_STEPS = 4;

    struct Key {
        FontFace face;
        int shape;
        int size;  // in steps, from 1
        int shift; // of the pen, in steps
        /// Whether small letters are stretched a little, so that their tops fall on a pixel's edge as their feet do.
        bool fitsGrid;
    };

    struct Glyph {
        Rect source;  // in the texture, with a clear border
        Point offset; // of its top left corner from the pen
    };

    /// The batch is flushed before a glyph that it may hold is overwritten.
    explicit GlyphCache(PatchBatch& batch);
    void deleteGlObjects();

    /// Doubles the texture's sides if the last frame's glyphs could not stay in it.
    void beginFrame();
    Glyph glyph(const Key& key);
    const GlTexture& texture() const { return texture_; }

private:
    struct Shelf {
        int top, height, filledTo;
    };

    Glyph rasterise(const Key& key);
    Point allocate(int width, int height);
    void clear();

    PatchBatch& batch_;
    GlTexture texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    Bytes coverage_;
    int overflows_ = 0;          // since the last frame that had none
    bool hasOverflowed_ = false; // in this frame
};

} // namespace quillane::inline display
