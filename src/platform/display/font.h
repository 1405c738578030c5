// The measures and outlines of one built-in face. Lengths are in ems, and a shape is a glyph's number in the face.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/text_format.h"
#include "platform/runtime/bytes.h"
#include "platform/runtime/geometry.h"

struct stbtt_fontinfo;

namespace quillane::inline display {

class Font {
public:
    /// How a shape is to be turned into pixels.
    struct Raster {
        Size emPixels;
        double shift = 0; // of the pen, to the right, in pixels
    };

    /// Whole pixels from the pen, y downward.
    struct PixelBox {
        int left = 0, top = 0, width = 0, height = 0;
    };

    static const Font& of(FontFace face);

    explicit Font(ByteView file);
    ~Font();

    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    double xHeight() const { return xHeight_; }

    /// For a character that the face lacks, the shape of a box.
    int shapeOf(char32_t code) const;
    double advance(int shape) const;
    double kerning(int leftShape, int rightShape) const;

    PixelBox pixelBox(int shape, const Raster& raster) const;
    /// Fills the shape's pixel box with its coverage, in rows that start `stride` bytes apart.
    void rasterise(int shape, const Raster& raster, std::uint8_t* coverage, int stride) const;

private:
    float toPixels(double emPixels) const { return static_cast<float>(emPixels * emsPerUnit_); }

    std::unique_ptr<stbtt_fontinfo> info_;
    double emsPerUnit_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
    double xHeight_ = 0;
};

} // namespace quillane::inline display
