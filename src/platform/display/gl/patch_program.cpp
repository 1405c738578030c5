/*
 * Holds the two shaders and links them into the program that `PatchBatch` draws with. The vertex
 * shader turns pixels into clip space and texels into texture coordinates; the fragment shader
 * picks the fill by slot and multiplies it by the colour and the coverage of the edges.
 */
#include "platform/display/gl/patch_program.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::inline display {

namespace {

// The array length must equal the batch's `SLOT_COUNT`. The y axis is flipped: in a frame 800
// wide, x = 200 becomes -0.5, and y = 0 becomes 1, the top. Slot -1 borrows the texel size of slot
// 0, which a plain patch does not use.
constexpr const char* VERTEX_SHADER = R"(
uniform vec2 frameSize;
uniform vec2 texelSizes[3];
attribute vec4 place, texel, limits, edges, color;
varying vec4 vTexel, vLimits, vEdges, vColor;
varying vec3 vSlot; // its number, and the size of a texel if the picture is unsmoothed

void main() {
    vec2 texelSize = texelSizes[int(max(place.z, 0.0))];
    gl_Position = vec4((place.xy / frameSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    vTexel = texel * texelSize.xyxy;
    vLimits = limits * texelSize.xyxy;
    vEdges = edges;
    vColor = color;
    vSlot = vec3(place.z, texelSize * place.w);
})";

// The slot is interpolated and may be slightly off, so it is compared with halves. Coverage adds
// the opposite edges: in the middle of a patch 0.4 pixels wide both are 0.2 away, and 0.7 + 0.7 -
// 1 gives 0.4.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D slot0, slot1, slot2;
varying vec4 vTexel, vLimits, vEdges, vColor;
varying vec3 vSlot;

// Each tap stands for a quarter of the pixel, and so takes the next finer mipmap.
vec4 average(sampler2D page, vec4 taps) {
    return 0.25 * (texture2D(page, taps.xy, -1.0) + texture2D(page, taps.zy, -1.0) +
                   texture2D(page, taps.xw, -1.0) + texture2D(page, taps.zw, -1.0));
}

void main() {
    vec2 at = vSlot.y > 0.0 ? (floor(vTexel.xy / vSlot.yz) + 0.5) * vSlot.yz : vTexel.xy;
    vec4 taps = clamp(vec4(at - vTexel.zw, at + vTexel.zw), vLimits.xyxy, vLimits.zwzw);
    vec4 fill = vec4(1.0);
    if (vSlot.x > 1.5) fill = average(slot2, taps);
    else if (vSlot.x > 0.5) fill = average(slot1, taps);
    else if (vSlot.x > -0.5) fill = texture2D(slot0, taps.xy).aaaa;
    vec4 inside = clamp(vEdges + 0.5, 0.0, 1.0);
    vec2 coverage = max(inside.xy + inside.zw - 1.0, 0.0);
    gl_FragColor = fill * vColor * (coverage.x * coverage.y);
})";

} // namespace

GLuint buildPatchProgram() {
    const GLuint program = glCreateProgram();
    char message[512] = "";
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // Keeps the first log that is not empty. Compilation is not tested here, since a shader
        // that failed makes the linking fail.
        if (!*message) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        glAttachShader(program, shader);
        // Only marks the shader, which lives on until the program lets go of it.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    GLuint index = 0;
    // Attribute numbers take effect at linking, so they are bound before it.
    for (const char* name : {"place", "texel", "limits", "edges", "color"})
        glBindAttribLocation(program, index++, name);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        if (!*message) glGetProgramInfoLog(program, sizeof message, nullptr, message);
        glDeleteProgram(program);
        throw Error(concat("The graphics driver cannot build the shaders: ", message));
    }
    // `glUniform1i` writes to the program in use. Slot n reads texture unit n, as
    // `PatchBatch::flush` binds them.
    glUseProgram(program);
    GLint unit = 0;
    for (const char* name : {"slot0", "slot1", "slot2"}) glUniform1i(glGetUniformLocation(program, name), unit++);
    return program;
}

} // namespace quillane::inline display
