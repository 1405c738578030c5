/*
 * Passes what the host reports to the program and gathers what the program shows into the draw
 * list. Deliveries go through deliver(), which first sends VALIDATE and then runs the handlers
 * under the runtime's guard; what the user does goes through deliverInput(), which drops it once a
 * restart is requested. A frame runs the timers, the frame events and the clock in that order, and
 * then repaints both display lists.
 */
#include "platform/display/engine.h"

#include "platform/runtime/errors.h"

namespace quillane::inline display {

namespace {

// Set before anything else in the constructor's body and cleared last in the destructor, so that
// handlers and destructors that run meanwhile can still call current().
Engine* running = nullptr;

} // namespace

Engine::Engine(const Host& host, int windowWidth, int windowHeight) : runtime_(host) {
    running = this;
    resizeWindow(windowWidth, windowHeight);
    // The stage takes the window's size only here. A later resizeWindow() changes the overlay
    // alone and leaves the stage's size and the viewport to the program.
    stage_->setStageSize(overlay_->stageWidth(), overlay_->stageHeight());
    viewport_ = {0, 0, 1.0 * stage_->stageWidth(), 1.0 * stage_->stageHeight()};
}

Engine::~Engine() {
    runtime_.suspend();
    // Both trees go before the runtime's state does, while the engine can still be reached through
    // current().
    stage_.reset();
    overlay_.reset();
    runtime_.releaseState();
    running = nullptr;
}

Engine& Engine::current() {
    if (!running) throw IllegalOperationError("Error: The display engine is not running");
    return *running;
}

void Engine::start(std::function<std::shared_ptr<DisplayObject>()> makeRoot) {
    post(this, [this, makeRoot = std::move(makeRoot)] {
        // The root goes in at index 0, ahead of children that the stage already has, and is in the
        // tree by the time ROOT_CREATED is heard.
        stage_->addChildAt(makeRoot(), 0);
        dispatch(ROOT_CREATED);
    });
}

Matrix Engine::stageToWindow() const {
    // A stage without extent gets scale 0 instead of a division by zero. Otherwise a viewport 800
    // wide at x 100 over a stage 400 wide gives scale 2, and stage x 50 falls on window x 200.
    const auto stretch = [](double length, int stageLength) { return stageLength > 0 ? length / stageLength : 0; };
    return {.a = stretch(viewport_.width, stage_->stageWidth()),
            .d = stretch(viewport_.height, stage_->stageHeight()),
            .tx = viewport_.x,
            .ty = viewport_.y};
}

void Engine::runFrame() {
    // Each step has a guard of its own, so an exception in a timer does not cost the frame its
    // events or the clock its advance.
    runtime_.guard([this] { runtime_.timers().tick(); });
    runtime_.guard([this] {
        runtime_.window().dispatch(Event::ENTER_FRAME);
        stage_->dispatch(Event::ENTER_FRAME);
    });
    runtime_.guard([this] { clock_.advanceFrame(SECONDS_PER_FRAME); });
    // What the mouse has come to hover over shows in the next frame.
    if (updateDrawList()) runtime_.guard([this] { touches_.refreshHover(); });
}

const DrawList& Engine::drawList() {
    // Input may have changed the tree since the last frame, so the list is brought up to date
    // first. The flag is cleared afterwards because the update can set it.
    updateDrawList();
    needsDrawing_ = false;
    return drawList_;
}

void Engine::validate() {
    runtime_.guard([this] { dispatch(VALIDATE); });
}

bool Engine::updateDrawList() {
    validate();
    const auto update = [](auto& field, const auto& value) { return std::exchange(field, value) != value; };
    bool hasChanged = stage_->repaint(drawList_.stage.items);
    // `|=` evaluates its right side even when a change is already known, so the overlay is
    // repainted in any case.
    hasChanged |= overlay_->repaint(drawList_.overlay.items);
    hasChanged |= update(drawList_.stage.toWindow, stageToWindow());
    drawList_.windowSize = {1.0 * overlay_->stageWidth(), 1.0 * overlay_->stageHeight()};
    drawList_.background = stage_->color();
    // Adds up over frames: a change in one that was not drawn still counts after a later frame
    // without changes.
    needsDrawing_ |= hasChanged;
    return hasChanged;
}

template <class Delivery>
void Engine::deliver(Delivery&& delivery) {
    validate(); // the input may follow another with no frame in between
    runtime_.guard(delivery);
}

template <class Delivery>
void Engine::deliverInput(Delivery&& delivery) {
    // What the user does then is meant for what the program shows, which is about to go.
    if (!runtime_.isRestartRequested()) deliver(delivery);
}

void Engine::reportLoadProgress(double bytesLoaded, double bytesTotal) {
    deliver([&] { runtime_.window().dispatch(ProgressEvent(bytesLoaded, bytesTotal)); });
}

void Engine::reportLoadComplete() {
    deliver([this] { runtime_.window().dispatch(Event::COMPLETE); });
}

void Engine::resizeWindow(int width, int height) {
    // Negative sizes become 0, and the overlay is resized first so that handlers of the resize
    // already read the new size.
    overlay_->setStageSize(std::max(0, width), std::max(0, height));
    deliver([this] { runtime_.window().resize(overlay_->stageWidth(), overlay_->stageHeight()); });
}

bool Engine::keyDown(int keyCode, KeyModifiers modifiers) {
    std::erase(heldKeys_, keyCode); // a key that is held repeats
    heldKeys_.push_back(keyCode);
    return sendKey({KeyEvent::KEY_DOWN, keyCode, modifiers});
}

bool Engine::keyUp(int keyCode, KeyModifiers modifiers) {
    std::erase(heldKeys_, keyCode);
    return sendKey({KeyEvent::KEY_UP, keyCode, modifiers});
}

bool Engine::sendKey(KeyEvent event) {
    deliverInput([&] {
        // The stage and the window get the same event object, so preventing the default in either
        // shows in the result.
        stage_->dispatch(event);
        runtime_.window().dispatch(event);
    });
    return event.isDefaultPrevented();
}

void Engine::typeText(std::string text, std::optional<TextRange> replaced) {
    deliverInput([&] { stage_->dispatch(TextEvent(std::move(text), replaced)); });
}

void Engine::pointerDown(PointerId pointer, Point position) {
    deliverInput([&] { touches_.press(pointer, windowToStage(position)); });
}

void Engine::pointerMove(PointerId pointer, Point position) {
    deliverInput([&] { touches_.move(pointer, windowToStage(position)); });
}

void Engine::pointerUp(PointerId pointer, Point position) {
    // Outlives the first delivery because the second needs to know whether the click was consumed.
    // As they are two deliveries, VALIDATE is sent again between them, and the touch ends on a
    // tree that reflects what the click did.
    ClickEvent click(position);
    if (touches_.wouldClick(pointer)) deliverInput([&] { runtime_.window().dispatch(click); });
    deliverInput([&] { touches_.release(pointer, windowToStage(position), click.isConsumed()); });
}

void Engine::pointerCancel(PointerId pointer) {
    // Goes through deliver(), so a touch is cancelled even when a restart is pending.
    deliver([&] { touches_.cancel(pointer); });
}

void Engine::turnWheel(Point notches) {
    deliverInput([&] { touches_.turnWheel(notches); });
}

// keyUp() takes the key off the list before it sends anything, so the loop advances even if the
// event is dropped.
void Engine::loseFocus() {
    while (!heldKeys_.empty()) keyUp(heldKeys_.front());
    deliver([this] { touches_.cancelAll(); });
}

} // namespace quillane::inline display
