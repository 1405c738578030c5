// The display engine, and the one object that a host drives: the host makes it, feeds it input between frames, runs
// its frames and draws its draw list. Making it starts a run of the program, and destroying it ends that run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/animator.h"
#include "platform/display/draw_list.h"
#include "platform/display/stage.h"
#include "platform/display/touch_router.h"
#include "platform/runtime/runtime.h"

namespace quillane::inline display {

class Engine final : public EventDispatcher {
public:
    static constexpr EventType<Event> ROOT_CREATED{"rootCreated"};
    /// The last chance to bring the tree up to date before it is drawn or touched.
    static constexpr EventType<Event> VALIDATE{"validate"};

    Engine(const Host& host, int windowWidth, int windowHeight);
    ~Engine() override;

    static Engine& current();

    // For the program

    /// Sends Event::ENTER_FRAME before the clock advances, the KeyEvent types and TextEvent::TEXT_INPUT.
    Stage& stage() { return *stage_; }
    /// The native window's own display list: in window units, drawn over the stage, and never touched.
    Stage& overlay() { return *overlay_; }
    Animator& clock() { return clock_; }
    TouchRouter& touches() { return touches_; }

    /// In the next frame, makes the root object, puts it on the stage and sends ROOT_CREATED.
    void start(std::function<std::shared_ptr<DisplayObject>()> makeRoot);

    /// The part of the window over which the stage is stretched. Both start as large as the window.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewport) { viewport_ = viewport; }
    Matrix stageToWindow() const;
    Point windowToStage(Point point) const { return stageToWindow().inverted().apply(point); }

    // For the host. Positions are in window units. What handlers throw is caught, logged and counted by the runtime.

    Runtime& runtime() { return runtime_; }

    /// A sixtieth of a second: timers and finished loads, the per-frame event, the clock, validation, the draw list.
    void runFrame();
    /// Whether the picture has changed since `drawList` was last taken.
    bool needsDrawing() const { return needsDrawing_; }
    const DrawList& drawList();

    void reportLoadProgress(double bytesLoaded, double bytesTotal);
    void reportLoadComplete();
    void resizeWindow(int width, int height);

    /// Each tells whether the program has prevented the key's default action.
    bool keyDown(int keyCode, KeyModifiers modifiers = {});
    bool keyUp(int keyCode, KeyModifiers modifiers = {});
    void typeText(std::string text, std::optional<TextRange> replaced = {});

    void pointerDown(PointerId pointer, Point position);
    void pointerMove(PointerId pointer, Point position);
    /// First the native click, then the touch's end: a screen that opens on the one must not close on the other.
    void pointerUp(PointerId pointer, Point position);
    /// For a finger that the system has taken away, and for the mouse when it leaves the window.
    void pointerCancel(PointerId pointer);
    void turnWheel(Point notches);

    /// Releases every held key and cancels every touch.
    void loseFocus();

private:
    template <class Delivery>
    void deliver(Delivery&& delivery);
    /// Nothing once the program is to start afresh.
    template <class Delivery>
    void deliverInput(Delivery&& delivery);
    bool sendKey(KeyEvent event);
    void validate();
    bool updateDrawList();

    Runtime runtime_;
    std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
    std::shared_ptr<Stage> overlay_ = std::make_shared<Stage>();
    Animator clock_;
    TouchRouter touches_{*stage_};
    Rect viewport_;
    std::vector<int> heldKeys_; // not a set, which would allocate at every press
    DrawList drawList_;
    bool needsDrawing_ = true;
};

inline Stage& mainStage() {
    return Engine::current().stage();
}

inline Animator& animationClock() {
    return Engine::current().clock();
}

} // namespace quillane::inline display
