/*
 * Steps an engine by hand, frame by frame, with simulated input and audio. startEngine must come
 * before frames, input or rendering, which use the engine without checking for it. Device and
 * storage outlast a run.
 */
#include "hosts/headless/driver.h"

namespace quillane::hosts {

void Driver::startEngine(int windowWidth, int windowHeight) {
    stopEngine();
    engine_.emplace(Host{device, *storage, device, device, &audio}, windowWidth, windowHeight);
}

void Driver::stopEngine() {
    // Read while the engine still exists. The count includes earlier runs, so it is assigned, not
    // added: 2 past and 3 present failures make 5, and a second stop leaves 5.
    pastFailures_ = failureCount();
    engine_.reset();
    audio.reset();
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        memory.endLateWrites();
        engine_->runFrame();
        audio.advanceFrame();
    }
}

bool Driver::pressKey(int keyCode, KeyModifiers modifiers) {
    const bool isPrevented = engine_->keyDown(keyCode, modifiers);
    // keyUp stands first so that it runs even if keyDown was prevented.
    return engine_->keyUp(keyCode, modifiers) || isPrevented;
}

void Driver::loseFocus() {
    engine_->loseFocus();
    engine_->runtime().suspend();
}

void Driver::click(Point at) {
    hover(at);
    pressPointer(MOUSE, at);
    releasePointer(MOUSE, at);
}

Bitmap Driver::render(double density) {
    const DrawList& list = engine_->drawList();
    return offscreen().render(list, roundToInt(list.windowSize.width * density),
                              roundToInt(list.windowSize.height * density));
}

Offscreen& Driver::offscreen() {
    // A changed isMultisampled takes effect here, by replacing the renderer.
    if (!offscreen_ || offscreen_->isMultisampled() != isMultisampled) offscreen_.emplace(isMultisampled);
    return *offscreen_;
}

} // namespace quillane::hosts
