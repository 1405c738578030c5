/*
 * Turns each patch into a convex polygon that is already cut to its clip, and appends it to one
 * vertex and one index list. `beginFrame` sets the GL state that every later draw needs, `add`
 * fills the lists, and `flush` draws and empties them. `add` also flushes by itself when the
 * vertices or the page slots run out, so patches are drawn in the order they were added. What
 * remains at the end of a frame needs a `flush` from the caller.
 */
#include "platform/display/gl/patch_batch.h"

#include <cstddef>

#include "platform/display/gl/patch_program.h"

namespace quillane::inline display {

namespace {

// Indices are 16 bits wide, so this must not exceed 65536.
constexpr std::size_t MOST_VERTICES = 32768;
constexpr double FARTHEST = 1e12; // pixels; a patch that reaches further has lost its precision

/// A convex outline. Each cut adds at most one corner, or two where rounding has dented it.
struct Outline {
    // Four corners and two more from each of four cuts make 12, so 16 leave room.
    std::array<Point, 16> corners;
    std::size_t count = 0;

    void add(Point corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// Keeps the part where the coordinate is beyond `limit` in the direction of `sign`.
    void cut(double Point::*axis, double limit, double sign) {
        // Walks the edges of a copy, since `add` overwrites the corners. With limit 0 and sign 1,
        // an edge from x = -2 to x = 6 has the depths -2 and 6, a share of 0.25, and so a new
        // corner at x = 0.
        const Outline whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Point from = whole.corners[i], to = whole.corners[(i + 1) % whole.count];
            const double fromDepth = (from.*axis - limit) * sign, toDepth = (to.*axis - limit) * sign;
            if (fromDepth >= 0) add(from);
            // Both ends are on one side, or one lies on the limit. That one is kept on its own
            // turn, so it is not added twice, and the division below never meets two equal depths.
            if (fromDepth * toDepth >= 0) continue;
            const double share = fromDepth / (fromDepth - toDepth);
            add({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
        }
    }
};

/// Of the unit square, grown by `margin` and carried through `shape`.
Outline clippedOutline(const Matrix& shape, Size margin, const Rect& clip) {
    const double left = -margin.width, top = -margin.height, right = 1 - left, bottom = 1 - top;
    Outline outline;
    bool isInside = true;
    for (const Point corner : {Point{left, top}, Point{right, top}, Point{right, bottom}, Point{left, bottom}}) {
        const Point pixel = shape.apply(corner);
        // Written as a negation so that NaN is turned away too. The empty outline makes
        // `PatchBatch::add` give up.
        if (!(std::abs(pixel.x) < FARTHEST && std::abs(pixel.y) < FARTHEST)) return {};
        isInside &= clip.contains(pixel);
        outline.add(pixel);
    }
    if (isInside) return outline;
    outline.cut(&Point::x, clip.x, 1);
    outline.cut(&Point::x, clip.right(), -1);
    outline.cut(&Point::y, clip.y, 1);
    outline.cut(&Point::y, clip.bottom(), -1);
    return outline;
}

/// In texels. Four taps at a quarter of a pixel from its centre take in all of it; a picture that is not minified
/// needs no more than one.
double tapOffset(double texelsPerPixel) {
    // In numbers: 1 texel per pixel gives 0, 1.5 give 0.25, 2 give 0.5, and 4 give 1, where the
    // upper bound holds back 1.5.
    return std::clamp((texelsPerPixel - 1) / 2, 0.0, texelsPerPixel / 4);
}

std::array<float, 4> floats(double x, double y, double z, double w) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
}

/// The centres of the outermost texels, so that nothing bleeds in from a neighbour.
std::array<float, 4> tapLimits(const Rect& source) {
    // A source from 10 to 14 gets the limits 10.5 and 13.5. One narrower than a texel gets its
    // middle for both, so that the least never passes the greatest.
    const double x = std::min(1.0, source.width) / 2, y = std::min(1.0, source.height) / 2;
    return floats(source.x + x, source.y + y, source.right() - x, source.bottom() - y);
}

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
    // Keeps the lowest byte of what it is given, so bits above the red are ignored and opacity
    // comes from `alpha` alone. 0x804020 at 0.5 becomes 64, 32, 16.
    const auto channel = [alpha](Color bits) { return static_cast<std::uint8_t>(roundToInt((bits & 0xFF) * alpha)); };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(WHITE)};
}

template <class T>
void upload(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

} // namespace

// The texture stays bound to the active unit. Without the filter set here GL would expect mipmaps
// and treat the texture as incomplete, and ES 2 needs the clamping for sizes that are not powers
// of two.
GlTexture GlTexture::create(int width, int height, GLenum format, const std::uint8_t* pixels) {
    GlTexture texture{0, width, height};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

PatchBatch::PatchBatch()
    : program_(buildPatchProgram()),
      frameSizeUniform_(glGetUniformLocation(program_, "frameSize")),
      texelSizesUniform_(glGetUniformLocation(program_, "texelSizes")) {
    blank_ = GlTexture::create(1, 1, GL_RGBA, premultiplied(BLACK, 0).data()).name;
    glGenBuffers(2, buffers_.data());
}

void PatchBatch::deleteGlObjects() {
    // GL puts off deleting a program for as long as it is in use.
    glUseProgram(0);
    glDeleteProgram(program_);
    glDeleteBuffers(2, buffers_.data());
    glDeleteTextures(1, &blank_);
}

void PatchBatch::beginFrame(int pixelWidth, int pixelHeight, Color background) {
    drawCallCount_ = 0;
    glViewport(0, 0, pixelWidth, pixelHeight);
    const auto [red, green, blue, alpha] = premultiplied(background, 1);
    glClearColor(red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program_);
    glUniform2f(frameSizeUniform_, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    GLuint index = 0;
    // The order must match the attribute numbers that `buildPatchProgram` binds.
    for (const std::size_t offset : {offsetof(Vertex, place), offsetof(Vertex, texel), offsetof(Vertex, limits),
                                     offsetof(Vertex, edges), offsetof(Vertex, color)}) {
        // Bytes are also normalised, so that 255 arrives in the shader as 1.
        const bool isBytes = offset == offsetof(Vertex, color);
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, 4, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

void PatchBatch::add(const Patch& patch, const Rect& clip) {
    const Matrix& shape = patch.shape;
    // The distance between two opposite edges is the area divided by the length of those edges. An
    // upright 100 by 20 patch has the area 2000, so it is 2000 / 20 = 100 across one way and 2000
    // / 100 = 20 the other.
    const double area = std::abs(shape.a * shape.d - shape.b * shape.c);
    const Size across{area / std::hypot(shape.c, shape.d), area / std::hypot(shape.a, shape.b)}; // in pixels
    // A shape that is flat or collapsed to a point ends here; the latter gives 0 / 0, which is NaN
    // and fails the negated test.
    if (!(across.width > 1 / FARTHEST && across.height > 1 / FARTHEST)) return;

    // A soft edge fades over half a pixel on each side; another half lets every sample of those pixels take part.
    const Size margin = patch.hasSoftEdges ? Size{1 / across.width, 1 / across.height} : Size{};
    const Outline outline = clippedOutline(shape, margin, clip);
    if (outline.count < 3) return;
    // This has to come before `slotFor`, because `flush` also empties the slots.
    if (vertices_.size() + outline.count > MOST_VERTICES) flush();

    const int slot = slotFor(patch);
    const Rect& source = patch.source;
    const Size taps = patch.fill == Patch::Fill::PICTURE
                          ? Size{tapOffset(source.width / across.width), tapOffset(source.height / across.height)}
                          : Size{};
    // One pixel inside every edge means full coverage, which is what a patch without soft edges
    // keeps.
    Vertex vertex{.limits = tapLimits(source), .edges = {1, 1, 1, 1}, .color = premultiplied(patch.color, patch.alpha)};
    // Cutting makes corners that the unit square does not have, so each is carried back to find
    // its texel. A corner a quarter of the way across gets `source.x` plus a quarter of the width.
    const Matrix toUnit = shape.inverted();
    // Read only now, since `slotFor` may have flushed and emptied the list.
    const std::size_t first = vertices_.size();
    for (std::size_t i = 0; i < outline.count; ++i) {
        const Point pixel = outline.corners[i], unit = toUnit.apply(pixel);
        vertex.place = floats(pixel.x, pixel.y, slot, patch.fill == Patch::Fill::UNSMOOTHED_PICTURE);
        vertex.texel =
            floats(source.x + unit.x * source.width, source.y + unit.y * source.height, taps.width, taps.height);
        if (patch.hasSoftEdges) {
            vertex.edges = floats(unit.x * across.width, unit.y * across.height, (1 - unit.x) * across.width,
                                  (1 - unit.y) * across.height);
        }
        vertices_.push_back(vertex);
        if (i < 2) continue;
        // A fan around the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
        for (const std::size_t index : {first, first + i - 1, first + i})
            indices_.push_back(static_cast<GLushort>(index));
    }
}

// Slot 0 is taken without a comparison, so all glyphs of a batch must share one texture. Pages
// take the lowest free slot from 1 on, and slots are only emptied together, so a page already
// present is found before a free one. A third page flushes and starts again at 1.
int PatchBatch::slotFor(const Patch& patch) {
    if (patch.fill == Patch::Fill::PLAIN) return -1;
    int slot = 0;
    if (patch.fill != Patch::Fill::GLYPH) {
        do ++slot;
        while (slot < SLOT_COUNT && slots_[slot].name != 0 && slots_[slot].name != patch.texture.name);
    }
    if (slot == SLOT_COUNT) {
        flush();
        slot = 1;
    }
    slots_[slot] = patch.texture;
    return slot;
}

void PatchBatch::flush() {
    if (indices_.empty()) return;
    std::array<float, 2 * SLOT_COUNT> texelSizes{};
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const GlTexture& texture = slots_[slot];
        // Every slot is bound afresh, because creating a texture in the middle of a batch changes
        // what is bound.
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, texture.name ? texture.name : blank_);
        // An unused slot has the width 0, which must not be divided by.
        texelSizes[2 * slot] = 1.f / static_cast<float>(std::max(1, texture.width));
        texelSizes[2 * slot + 1] = 1.f / static_cast<float>(std::max(1, texture.height));
    }
    glUniform2fv(texelSizesUniform_, SLOT_COUNT, texelSizes.data());
    upload(GL_ARRAY_BUFFER, vertices_);
    upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCallCount_;

    vertices_.clear();
    indices_.clear();
    slots_ = {};
}

} // namespace quillane::inline display
