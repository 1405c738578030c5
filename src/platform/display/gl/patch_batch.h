// Collects patches, the parallelograms of which every frame is made, and draws many in one call: plain ones, glyphs and
// pictures from several pages side by side. Clipping is done here, on the CPU, so that it never ends a batch.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

#include "platform/display/color.h"
#include "platform/runtime/geometry.h"

namespace quillane::inline display {

struct GlTexture {
    /// Makes and binds a texture that is filtered and does not repeat. The pixels may be null.
    static GlTexture create(int width, int height, GLenum format, const std::uint8_t* pixels);

    GLuint name = 0;
    int width = 0;
    int height = 0;
};

struct Patch {
    enum class Fill { PLAIN, GLYPH, PICTURE, UNSMOOTHED_PICTURE };

    Matrix shape; // from the unit square to the framebuffer's pixels
    Color color = WHITE;
    double alpha = 1;
    Fill fill = Fill::PLAIN;
    GlTexture texture;
    Rect source; // in texels
    /// Whether a pixel that an edge crosses is covered in part, with or without multisampling.
    bool hasSoftEdges = false;
};

class PatchBatch {
public:
    /// Throws an Error if the shaders cannot be built.
    PatchBatch();
    /// The destructor leaves GL alone, since the context may be gone.
    void deleteGlObjects();

    void beginFrame(int pixelWidth, int pixelHeight, Color background);
    /// `clip` is in pixels, and lies within the framebuffer.
    void add(const Patch& patch, const Rect& clip);
    void flush();

    int drawCallCount() const { return drawCallCount_; }

private:
    /// The glyphs' and two for pages. A software rasteriser pays for every slot at every pixel.
    static constexpr int SLOT_COUNT = 3;

    struct Vertex {
        std::array<float, 4> place;  // x and y in pixels, the slot (-1 for none), and 1 if unsmoothed
        std::array<float, 4> texel;  // u and v, and how far from there the four taps lie
        std::array<float, 4> limits; // the least and the greatest u and v that a tap may have
        std::array<float, 4> edges;  // how many pixels inside each of the four edges
        std::array<std::uint8_t, 4> color;
    };

    int slotFor(const Patch& patch);

    GLuint program_ = 0;
    std::array<GLuint, 2> buffers_{};
    GLuint blank_ = 0; // for the slots that are not in use
    GLint frameSizeUniform_ = -1;
    GLint texelSizesUniform_ = -1;
    std::array<GlTexture, SLOT_COUNT> slots_{};
    std::vector<Vertex> vertices_;
    std::vector<GLushort> indices_;
    int drawCallCount_ = 0;
};

} // namespace quillane::inline display
