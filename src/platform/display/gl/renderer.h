// Draws a draw list with OpenGL ES 2 or WebGL 1. The host keeps its context current whenever it calls or destroys the
// renderer. It needs neither a depth nor a stencil buffer.
#pragma once

#include <memory>

#include "platform/display/draw_list.h"

namespace quillane::inline display {

class Renderer {
public:
    /// Does not touch GL.
    Renderer();
    ~Renderer();

    /// Fills the bound framebuffer, of that many pixels, with the list's window; with no pixels it does nothing.
    /// Throws an Error if the context cannot run the shaders.
    void draw(const DrawList& list, int pixelWidth, int pixelHeight);

    /// Forgets every GL object without deleting it. The next `draw` makes them anew in the context that is then
    /// current.
    void contextLost();

    /// Of the last `draw`.
    int drawCallCount() const;
    /// How many texture pages are on the GPU.
    int pageCount() const;

private:
    class Context;

    std::unique_ptr<Context> context_;
};

} // namespace quillane::inline display
