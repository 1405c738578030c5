/*
 * Reads measures and glyph coverage from the embedded font files through stb_truetype and converts
 * font units to ems. A caller turns a character into a shape with shapeOf() and hands that number
 * to the other methods.
 */
#include "platform/display/font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "embedded/fonts.h"
#include "platform/runtime/errors.h"

namespace quillane::inline display {

const Font& Font::of(FontFace face) {
    // Built at the first call and kept until the program ends. The face's numeric value is the
    // index, so the order here must follow FontFace.
    static const Font FONTS[] = {Font(embedded::OPEN_SANS_LIGHT), Font(embedded::OPEN_SANS_REGULAR),
                                 Font(embedded::OPEN_SANS_SEMIBOLD), Font(embedded::OPEN_SANS_BOLD),
                                 Font(embedded::OPEN_SANS_ITALIC)};
    return FONTS[static_cast<int>(face)];
}

Font::Font(ByteView file) : info_(std::make_unique<stbtt_fontinfo>()) {
    // stb_truetype keeps a pointer to the bytes and does not copy them, so the file must outlive
    // the Font.
    if (!stbtt_InitFont(info_.get(), file.data(), 0)) throw FormatError("Error: A built-in font is damaged");
    int ascent = 0, descent = 0, xHeight = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, nullptr);
    stbtt_GetCodepointBox(info_.get(), 'x', nullptr, nullptr, nullptr, &xHeight);
    // The scale for an em of one pixel is also the ems in a unit: at 2048 units to the em, an
    // advance of 1024 becomes 0.5.
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(info_.get(), 1);
    ascent_ = ascent * emsPerUnit_;
    // The file measures descent upward from the baseline, usually as a negative number; here it is
    // a depth below it.
    descent_ = -descent * emsPerUnit_;
    xHeight_ = xHeight * emsPerUnit_;
}

// Defined here because the header only declares stbtt_fontinfo, and unique_ptr needs the whole
// type to delete it.
Font::~Font() = default;

int Font::shapeOf(char32_t code) const {
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(code));
}

double Font::advance(int shape) const {
    int advance = 0;
    stbtt_GetGlyphHMetrics(info_.get(), shape, &advance, nullptr);
    return advance * emsPerUnit_;
}

double Font::kerning(int leftShape, int rightShape) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), leftShape, rightShape) * emsPerUnit_;
}

Font::PixelBox Font::pixelBox(int shape, const Raster& raster) const {
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(info_.get(), shape, toPixels(raster.emPixels.width),
                                    toPixels(raster.emPixels.height), static_cast<float>(raster.shift), 0, &left, &top,
                                    &right, &bottom);
    // Top is negative for a shape that rises above the baseline, and one without an outline, such
    // as a space, has an empty box.
    return {left, top, right - left, bottom - top};
}

void Font::rasterise(int shape, const Raster& raster, std::uint8_t* coverage, int stride) const {
    // The buffer must have been sized from pixelBox() with the same raster, since scale and shift
    // both move the box's edges.
    const PixelBox box = pixelBox(shape, raster);
    stbtt_MakeGlyphBitmapSubpixel(info_.get(), coverage, box.width, box.height, stride, toPixels(raster.emPixels.width),
                                  toPixels(raster.emPixels.height), static_cast<float>(raster.shift), 0, shape);
}

} // namespace quillane::inline display
