// Runs the engine on the headless host and plays the user. All coordinates are the stage's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/common/view.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/offscreen.h"
#include "hosts/headless/simulated_audio.h"
#include "platform/display/engine.h"

namespace quillane::hosts {

class Driver {
public:
    /// The data files are looked for in `applicationFolder`.
    explicit Driver(std::string applicationFolder) : device(std::move(applicationFolder)) {}

    /// Ends the present run, if any, and starts an empty one on the same host and storage.
    void startEngine(int windowWidth = 1024, int windowHeight = 600);
    void stopEngine();
    Engine& engine() { return *engine_; }

    /// How many errors handlers have thrown, over all runs.
    int failureCount() { return pastFailures_ + (engine_ ? engine_->runtime().failureCount() : 0); }

    void frames(int count = 1);

    /// Presses and releases a key, and tells whether its default action was prevented.
    bool pressKey(int keyCode, KeyModifiers modifiers = {});

    /// As a desktop window does when another is brought to the front.
    void loseFocus();

    void hover(Point at) { movePointer(MOUSE, at); }
    /// Moves there, presses and releases.
    void click(Point at);
    void pressPointer(PointerId pointer, Point at) { engine_->pointerDown(pointer, inWindow(at)); }
    void movePointer(PointerId pointer, Point to) { engine_->pointerMove(pointer, inWindow(to)); }
    void releasePointer(PointerId pointer, Point at) { engine_->pointerUp(pointer, inWindow(at)); }

    /// Every text and named picture that shows now, in drawing order.
    std::vector<ViewItem> view() { return viewOf(engine_->drawList()); }

    /// The window through the real renderer, at that many pixels to a window unit. Nothing else touches GL.
    Bitmap render(double density = 1);
    /// The same as a PNG file. Throws an Error if it cannot be drawn or written.
    void screenshot(const std::string& path, double density = 1) { writePng(render(density), path); }
    /// Made at first use.
    Offscreen& offscreen();

    /// Whether the window is rendered with 4 samples to a pixel.
    bool isMultisampled = false;
    HeadlessHost device;
    SimulatedAudio audio;
    MemoryStorage memory;
    /// What the next run is given.
    IStorage* storage = &memory;

private:
    Point inWindow(Point onStage) const { return engine_->stageToWindow().apply(onStage); }

    std::optional<Engine> engine_;
    std::optional<Offscreen> offscreen_;
    int pastFailures_ = 0;
};

} // namespace quillane::hosts
