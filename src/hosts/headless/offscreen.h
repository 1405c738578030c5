// The real renderer on a GL context that needs no display.
#pragma once

#include <optional>
#include <string>

#include "platform/display/gl/renderer.h"

namespace quillane::hosts {

class Offscreen {
public:
    /// Throws an Error if the machine has no OpenGL ES 2.
    explicit Offscreen(bool isMultisampled);
    Offscreen(const Offscreen&) = delete;
    ~Offscreen();

    bool isMultisampled() const { return isMultisampled_; }
    const Renderer& renderer() const { return *renderer_; }

    /// Draws and reads back; with no pixels, gives an empty bitmap.
    Bitmap render(const DrawList& list, int pixelWidth, int pixelHeight);

    /// Replaces the context by a new one, as a browser or a driver may.
    void loseContext();

private:
    void createContext();
    void destroyContext();
    void resize(int pixelWidth, int pixelHeight);

    bool isMultisampled_;
    // EGL's handles
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    Size size_;
    std::optional<Renderer> renderer_;
};

/// Of an opaque bitmap. Throws an Error for an empty one, and an IoError if the file cannot be written.
void writePng(const Bitmap& bitmap, const std::string& path);

} // namespace quillane::hosts
