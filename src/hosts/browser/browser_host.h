// Runs the program in a page. The page's scripts (assets/page/) own the main loop and the browser's events, and call
// this object for both; browser_bindings.cpp lists what they may call.
#pragma once

#include <emscripten/html5.h>

#include <optional>

#include "hosts/browser/page_audio.h"
#include "hosts/browser/page_services.h"
#include "hosts/common/frame_pacer.h"
#include "platform/display/engine.h"
#include "platform/display/gl/renderer.h"

namespace quillane::hosts {

class BrowserHost {
public:
    /// The size is the window's, in CSS pixels.
    BrowserHost(const JsValue& page, int width, int height);

    Engine& engine() { return engine_; }
    /// For looking at; it is still drawn afterwards.
    const DrawList& drawList();

    /// Starts the program and runs it past its loading screen, which the page has shown in its place. Without WebGL
    /// it starts nothing and returns false.
    bool start(void (*launch)(), bool isAntiAliased);

    /// Runs the frames that are due at an animation frame's time, in milliseconds.
    void advance(double time);
    /// Draws if the picture has changed or the canvas has lost it. False if the context cannot run the shaders.
    bool draw();

    /// Follows every change of the canvas's size or pixel ratio, either of which clears it.
    void resize(int width, int height);
    void restoreContext();
    /// The page is hidden, and may never be shown again. If it is, the time in between is not made up for.
    void suspend();
    /// The user has turned back to the page. Then the page may be asked to start afresh (`isRestartRequested`).
    void resume();
    bool isRestartRequested() { return engine_.runtime().isRestartRequested(); }
    JsValue rewriteBlock(const JsValue& stored) { return services_.rewriteBlock(stored); }

private:
    PageServices services_;
    PageAudio audio_;
    Engine engine_;
    Renderer renderer_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    std::optional<FramePacer> pacer_;
    bool isDamaged_ = true;
};

} // namespace quillane::hosts
