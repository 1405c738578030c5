/*
 * Opens a window with an OpenGL ES 2 context, draws the engine's lists into it and answers its
 * questions about screen, cursor, text entry and clipboard. The constructor starts SDL's video,
 * creates the window hidden and shows it once context and icon are ready. From then on present()
 * draws frame by frame; when it returns false, renewContext() must succeed before the next one.
 */
#include "hosts/desktop/sdl_window.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "platform/display/image_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

Error noGraphicsError() {
    return Error(concat("OpenGL ES 2 is not available (", SDL_GetError(),
                        "). Please check the graphics driver; Mesa's works on any computer."));
}

// The hints are set before the video starts because SDL reads some of them only at that moment.
void startVideo() {
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the program as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through EGL a missing driver is a failure that can be reported; through GLX it ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // This is a window among others, not a game that takes the desktop over.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(concat("The display cannot be opened (", SDL_GetError(), ")."));

    // With no display SDL settles for an invisible window, which only serves someone who has asked for it.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw Error("The display cannot be opened.");
    }
}

} // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    startVideo();
    // Multisampling is given up before the window is. The second try makes a new window, as the
    // pixel format is fixed at creation; it is skipped if no samples were wanted, being the same
    // request again.
    const bool isOpen = open(options, options.samples) || (options.samples > 0 && open(options, 0));
    if (!isOpen) throw noGraphicsError();
    if (!options.icon.empty()) setIcon(options.icon);
    // SDL may start with text input on; it stays off until setTextEntry is given an entry.
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
}

bool SdlWindow::open(const WindowOptions& options, int samples) {
    // The attributes apply to windows and contexts made afterwards, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(size, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) return false;
    SDL_GL_LoadLibrary(nullptr); // and never unloaded: a driver that is loses track of its memory
    return createContext();
}

bool SdlWindow::createContext() {
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (context_) SDL_GL_SetSwapInterval(1);
    return context_ != nullptr;
}

void SdlWindow::renewContext() {
    // The renderer is told before the old context is deleted and the new one made.
    renderer_.contextLost();
    context_.reset();
    if (!createContext()) throw noGraphicsError();
}

void SdlWindow::setIcon(ByteView png) {
    Bitmap icon = decodeImageFile(png);
    for (std::size_t i = 0; i < icon.pixels.size(); ++i) { // SDL wants the colours without the alpha in them
        // Setting the two lowest bits of an index gives the alpha of the same pixel: 5 | 3 is 7. A
        // colour of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Alpha bytes are left as they
        // are, and alpha 0 is skipped because it would divide by zero.
        const int alpha = icon.pixels[i | 3];
        if (i % 4 != 3 && alpha > 0) icon.pixels[i] = static_cast<std::uint8_t>(icon.pixels[i] * 255 / alpha);
    }
    // The surface borrows the pixels of `icon`, which is declared earlier and so outlives it.
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

SdlWindow::Dimensions SdlWindow::size() const {
    Dimensions units;
    SDL_GetWindowSize(window_.get(), &units.width, &units.height);
    return units;
}

bool SdlWindow::present(const DrawList& list) {
    Dimensions pixels;
    // Pixels can outnumber window units on a dense display, so size() would not do here.
    SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
    renderer_.draw(list, pixels.width, pixels.height);
    SDL_GL_SwapWindow(window_.get());
    // Errors other than a lost context do not count as failure.
    return glGetError() != GL_CONTEXT_LOST_KHR;
}

ScreenInfo SdlWindow::screen() const {
    ScreenInfo info{.supportsTouch = SDL_GetNumTouchDevices() > 0};
    // SDL returns a negative index on failure; the first display then stands in.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    float density = 0;
    // The horizontal density is used. If SDL knows none, the default of ScreenInfo stays, so the
    // divisions below have a value: 1920 pixels at 96 per inch are 20 inches.
    if (SDL_GetDisplayDPI(display, nullptr, &density, nullptr) == 0 && density > 0) info.dotsPerInch = density;
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(display, &bounds);
    info.inches = {bounds.w / info.dotsPerInch, bounds.h / info.dotsPerInch};
    return info;
}

void SdlWindow::setCursor(Cursor cursor) {
    // Each shape is made at first use and kept, since SDL needs the cursor for as long as it is
    // shown.
    auto& made = cursors_[cursor];
    if (!made) {
        made.reset(SDL_CreateSystemCursor(cursor == Cursor::HAND   ? SDL_SYSTEM_CURSOR_HAND
                                          : cursor == Cursor::TEXT ? SDL_SYSTEM_CURSOR_IBEAM
                                                                   : SDL_SYSTEM_CURSOR_ARROW));
    }
    SDL_SetCursor(made.get());
}

void SdlWindow::setTextEntry(const std::optional<TextEntry>& entry) {
    // An input method that stayed on would take the keys away from driving.
    if (!entry) return SDL_StopTextInput();
    const SDL_Rect area{toInt(entry->area.x), toInt(entry->area.y), toInt(entry->area.width),
                        toInt(entry->area.height)};
    // The area is updated on every call with an entry, even if text input is already running, so
    // that an input method's window can follow the field.
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::string SdlWindow::clipboardText() {
    // SDL allocates this text; the returned string is a copy made before the handle frees it.
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

} // namespace quillane::hosts
