/*
 * Drives the engine from the page's calls: advance runs the frames that are due, and draw renders
 * only if the picture is damaged or the engine asks for it. start comes before both, since it
 * makes the WebGL context that draw uses and launches the program.
 */
#include "hosts/browser/browser_host.h"

#include "hosts/common/start_up.h"

namespace quillane::hosts {

BrowserHost::BrowserHost(const JsValue& page, int width, int height)
    : services_(page),
      audio_(page),
      engine_(Host{services_, services_, services_, services_, &audio_}, width, height) {}

const DrawList& BrowserHost::drawList() {
    // Keeps the next draw from being skipped, whatever needsDrawing says once the list has been
    // taken.
    isDamaged_ = true;
    return engine_.drawList();
}

bool BrowserHost::start(void (*launch)(), bool isAntiAliased) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = attributes.depth = attributes.enableExtensionsByDefault = false;
    attributes.antialias = isAntiAliased;
    context_ = emscripten_webgl_create_context("#stage", &attributes);
    if (context_ <= 0) return false;
    emscripten_webgl_make_context_current(context_);

    startUp(engine_, launch);
    return true;
}

void BrowserHost::advance(double time) {
    const double now = time / 1000;
    if (!pacer_) pacer_.emplace(now - SECONDS_PER_FRAME);
    for (int due = pacer_->framesDue(now); due > 0; --due) engine_.runFrame();
}

bool BrowserHost::draw() {
    // A lost context is no failure, and isDamaged_ stays set for when it is back.
    if (!(isDamaged_ || engine_.needsDrawing()) || emscripten_is_webgl_context_lost(context_)) return true;
    isDamaged_ = false;
    int width = 0, height = 0;
    emscripten_webgl_get_drawing_buffer_size(context_, &width, &height);
    try {
        renderer_.draw(engine_.drawList(), width, height);
        return true;
    } catch (const std::exception& error) {
        services_.log(error.what());
        // An exception counts as a failure only while the context is still there.
        return emscripten_is_webgl_context_lost(context_);
    }
}

void BrowserHost::resize(int width, int height) {
    engine_.resizeWindow(width, height);
    isDamaged_ = true;
}

void BrowserHost::restoreContext() {
    renderer_.contextLost();
    isDamaged_ = true;
}

void BrowserHost::suspend() {
    engine_.loseFocus();
    engine_.runtime().suspend();
    // The next advance makes a new pacer from its own time, so the hidden time yields no frames.
    pacer_.reset();
}

void BrowserHost::resume() {
    engine_.runtime().resume();
}

} // namespace quillane::hosts
