/*
 * Draws through the renderer into an EGL pixel buffer, reads the pixels back as a bitmap, and can
 * write a bitmap as a PNG. The constructor chooses a configuration, which the context and every
 * later surface share. The surface is made by the first `render` and replaced when the size
 * changes. Each `render` makes its own surface and context current before it draws.
 */
#include "hosts/headless/offscreen.h"

#include <algorithm>
#include <utility>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "platform/runtime/file_system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

constexpr int RGBA = 4;
constexpr int LONGEST_SIDE = 8192;

/// Stays open until the process ends: a driver that is unloaded loses track of its memory.
EGLDisplay display() {
    static const EGLDisplay DISPLAY = [] {
        // The surfaceless platform is tried first, then the default display. If neither can be
        // initialised, eglChooseConfig fails on the result and the constructor throws.
        const EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (eglInitialize(surfaceless, nullptr, nullptr)) return surfaceless;
        const EGLDisplay standard = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        eglInitialize(standard, nullptr, nullptr);
        return standard;
    }();
    return DISPLAY;
}

void check(bool hasWorked, std::string_view what) {
    if (!hasWorked) throw Error(concat("OpenGL ES 2 offers no ", what, " (EGL error ", eglGetError(), ")"));
}

// Swaps rows from the outside inwards. With a height of 5, rows 0 and 4 and rows 1 and 3 change
// places, and row 2 stays.
void flipRows(Bitmap& bitmap) {
    const auto row = [&bitmap](int y) { return bitmap.pixels.begin() + y * bitmap.width * RGBA; };
    for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

} // namespace

Offscreen::Offscreen(bool isMultisampled) : isMultisampled_(isMultisampled) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_SAMPLES, isMultisampled ? 4 : 0, EGL_NONE};
    // clang-format on
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, with a count of 0, so both are tested.
    check(eglChooseConfig(display(), wanted, &config_, 1, &count) && count == 1, "offscreen drawing");
    createContext();
    renderer_.emplace();
}

Offscreen::~Offscreen() {
    eglMakeCurrent(display(), surface_, surface_, context_);
    // The renderer goes before the context, because GL objects can only be deleted while their
    // context exists.
    renderer_.reset();
    destroyContext();
}

void Offscreen::createContext() {
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display(), config_, EGL_NO_CONTEXT, version);
    check(context_, "context");
}

void Offscreen::destroyContext() {
    // EGL puts off destroying what is still current, so the context and surface are released
    // first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), std::exchange(context_, nullptr));
    // The handle becomes null, which makes the next `resize` create a surface even if the size is
    // the same.
    if (surface_) eglDestroySurface(display(), std::exchange(surface_, nullptr));
}

void Offscreen::loseContext() {
    destroyContext();
    // Told between the two contexts, when none is current, so the renderer has no context here to
    // make GL calls in.
    renderer_->contextLost();
    createContext();
}

void Offscreen::resize(int pixelWidth, int pixelHeight) {
    const Size size{1.0 * pixelWidth, 1.0 * pixelHeight};
    if (surface_ && size == size_) return;
    if (std::max(pixelWidth, pixelHeight) > LONGEST_SIDE) throw RangeError("The window is too large to be drawn");
    const EGLint attributes[] = {EGL_WIDTH, pixelWidth, EGL_HEIGHT, pixelHeight, EGL_NONE};
    // Made before the old surface is given up: if this fails, `surface_` and `size_` still belong
    // together. The old one may still be current, in which case EGL keeps it until `render` makes
    // the new one current.
    const EGLSurface surface = eglCreatePbufferSurface(display(), config_, attributes);
    check(surface, "surface of that size");
    if (surface_) eglDestroySurface(display(), surface_);
    surface_ = surface;
    size_ = size;
}

Bitmap Offscreen::render(const DrawList& list, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    resize(pixelWidth, pixelHeight);
    check(eglMakeCurrent(display(), surface_, surface_, context_), "current context");
    renderer_->draw(list, pixelWidth, pixelHeight);

    // The product is computed as an int, which the limit on the sides keeps in range: 8192 * 8192
    // * 4 is 268435456.
    Bitmap bitmap{pixelWidth, pixelHeight, Bytes(static_cast<std::size_t>(pixelWidth * pixelHeight * RGBA))};
    // Rows of four-byte pixels meet GL's default alignment of 4, so they arrive without padding.
    glReadPixels(0, 0, pixelWidth, pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (const GLenum error = glGetError()) throw Error(concat("Drawing failed with GL error ", error));
    // GL gives the bottom row first, while the PNG writer expects the top one first.
    flipRows(bitmap);
    return bitmap;
}

void writePng(const Bitmap& bitmap, const std::string& path) {
    std::string file;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // The PNG is gathered in memory, so the file is touched only once encoding has succeeded. The
    // stride of 0 means rows without gaps.
    if (bitmap.pixels.empty() ||
        !stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, RGBA, bitmap.pixels.data(), 0)) {
        throw Error("There is no picture to write");
    }
    writeFileAtomically(path, asBytes(file));
}

} // namespace quillane::hosts
