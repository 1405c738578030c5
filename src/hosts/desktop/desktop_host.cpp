#include "hosts/desktop/desktop_host.h"

#include <chrono>
#include <thread>

#include "hosts/common/start_up.h"
#include "hosts/common/system.h"
#include "hosts/desktop/user_folders.h"
#include "platform/runtime/file_system.h"

namespace quillane::hosts {

namespace {

using Seconds = std::chrono::duration<double>;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Beside the store.
std::string exportNotes(std::string_view edition) {
    return findStoreFolder(edition) + "/export-folders";
}

} // namespace

DesktopHost::DesktopHost(const WindowOptions& window, std::string_view edition)
    : window_(window), storage_(findStoreFolder(edition)), services_(exportNotes(edition)) {
    // A run that was killed may have left a hidden copy beside an export; the storage tidies its own folder itself.
    removeUnfinishedWrites(findDocumentsFolder());
    removeUnfinishedExports(exportNotes(edition));
    engine_.emplace(Host{window_, storage_, services_, services_, &audio_}, window_.size().width,
                    window_.size().height);
    input_.emplace(*engine_);
}

void DesktopHost::start(const std::function<void()>& launch) {
    launch_ = launch;
    // The splash screen keeps the size that it first finds, and a window manager may have chosen another by now.
    SDL_PumpEvents();
    followWindowSize();

    startUp(*engine_, launch);
    drawIfNeeded();
    pacer_ = FramePacer(now());
}

bool DesktopHost::step() {
    std::this_thread::sleep_for(Seconds(pacer_.nextFrameTime() - now()));
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    services_.poll();
    if (engine_->runtime().isRestartRequested()) restart();
    for (int due = pacer_.framesDue(now()); due > 0; --due) engine_->runFrame();
    audio_.poll();
    drawIfNeeded();
    return !isClosed_;
}

/// As the program would start, in the same window, and back to what it showed.
void DesktopHost::restart() {
    std::string resumption = engine_->runtime().nextResumption();
    input_.reset();
    engine_.reset();
    engine_.emplace(Host{window_, storage_, services_, services_, &audio_}, window_.size().width,
                    window_.size().height);
    engine_->runtime().setResumption(std::move(resumption));
    input_.emplace(*engine_);
    start(launch_);
    isDamaged_ = true;
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && window_.isFullScreen()) {
        return window_.leaveFullScreen(); // and the program does not hear the key
    }
    if (event.type == SDL_QUIT) isClosed_ = true;
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        window_.renewContext();
        isDamaged_ = true;
    }
    if (event.type == SDL_WINDOWEVENT) {
        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_SIZE_CHANGED) followWindowSize();
        isDamaged_ |= change == SDL_WINDOWEVENT_SIZE_CHANGED || change == SDL_WINDOWEVENT_EXPOSED ||
                      change == SDL_WINDOWEVENT_DISPLAY_CHANGED;
    }
    input_->deliver(event);
}

void DesktopHost::followWindowSize() {
    const auto [width, height] = window_.size();
    engine_->resizeWindow(width, height);
}

void DesktopHost::drawIfNeeded() {
    if (window_.isMinimised() || !(isDamaged_ || engine_->needsDrawing())) return;
    ++drawCount_;
    isDamaged_ = !window_.present(engine_->drawList());
    if (isDamaged_) window_.renewContext();
}

} // namespace quillane::hosts
