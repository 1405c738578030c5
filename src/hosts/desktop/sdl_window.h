// The desktop's window and its GL context. There is one at a time. The first starts SDL's video, which then runs
// until the process ends.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/display/gl/renderer.h"
#include "platform/runtime/host.h"

namespace quillane::hosts {

struct WindowOptions {
    std::string title;
    ByteView icon; // a PNG file; may be empty
    int width = 0;
    int height = 0;
    int samples = 0; // per pixel, if they are to be had
};

class SdlWindow final : public IWindowSystem {
public:
    struct Dimensions {
        int width = 0;
        int height = 0;
    };

    /// Throws an Error that tells the user why, if there is no display or no OpenGL ES 2.
    explicit SdlWindow(const WindowOptions& options);

    /// In window units.
    Dimensions size() const;
    bool isFullScreen() const { return hasFlag(SDL_WINDOW_FULLSCREEN); }
    bool isMinimised() const { return hasFlag(SDL_WINDOW_MINIMIZED); }
    void leaveFullScreen() { SDL_SetWindowFullscreen(window_.get(), 0); }

    /// Draws the list and shows it. False if the context turned out to be lost.
    bool present(const DrawList& list);
    /// Replaces a lost context. Throws an Error if no other is to be had.
    void renewContext();

    ScreenInfo screen() const override;
    void enterFullScreen() override { SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP); }
    void setCursor(Cursor cursor) override;
    void setTextEntry(const std::optional<TextEntry>& entry) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    template <auto release>
    struct Releaser {
        void operator()(auto* handle) const { release(handle); }
    };
    template <class T, auto release>
    using Handle = std::unique_ptr<T, Releaser<release>>;

    bool open(const WindowOptions& options, int samples);
    bool createContext();
    void setIcon(ByteView png);
    bool hasFlag(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(window_.get()) & flag) != 0; }

    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
    Renderer renderer_;
    std::map<Cursor, Handle<SDL_Cursor, SDL_FreeCursor>> cursors_;
};

} // namespace quillane::hosts
