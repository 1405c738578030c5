// Runs a program in a window on the desktop: its input, its frames at the clock's pace, and its drawing.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "hosts/common/file_storage.h"
#include "hosts/common/frame_pacer.h"
#include "hosts/desktop/desktop_services.h"
#include "hosts/desktop/sdl_audio.h"
#include "hosts/desktop/sdl_input.h"
#include "hosts/desktop/sdl_window.h"
#include "platform/display/engine.h"

namespace quillane::hosts {

class DesktopHost {
public:
    /// Opens the window and makes the engine; the edition's name is that of the store's folder. Throws an Error that
    /// tells the user why, if it cannot. Destroying the host ends the run, and so has the store written.
    DesktopHost(const WindowOptions& window, std::string_view edition);

    /// Launches the program, runs its first frames without waiting for the clock, and shows what they have led to.
    void start(const std::function<void()>& launch);

    /// Sleeps until a frame is due, delivers the input, runs what is due and draws if the picture has changed. Starts
    /// the program afresh when it asks for that. False once the user has closed the window.
    bool step();

    Engine& engine() { return *engine_; }
    /// How many times the window has been drawn.
    int drawCount() const { return drawCount_; }

private:
    void handle(const SDL_Event& event);
    void followWindowSize();
    void drawIfNeeded();
    void restart();

    SdlWindow window_;
    FileStorage storage_;
    DesktopServices services_;
    SdlAudio audio_;
    std::optional<Engine> engine_;
    std::optional<SdlInput> input_;
    std::function<void()> launch_;
    FramePacer pacer_{0};
    int drawCount_ = 0;
    bool isDamaged_ = true; // the window needs drawing although the picture is the same
    bool isClosed_ = false;
};

} // namespace quillane::hosts
