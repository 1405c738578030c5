// The host's window as the program sees it. It sends Event::RESIZE (also on a change to or from full screen),
// Event::ENTER_FRAME, the KeyEvent types, ClickEvent::CLICK, and, while the program itself is being loaded,
// ProgressEvent::PROGRESS and then Event::COMPLETE.
#pragma once

#include "platform/runtime/event_dispatcher.h"
#include "platform/runtime/input_events.h"

namespace quillane::inline runtime {

class NativeWindow : public EventDispatcher {
public:
    /// In window units, of which a dense display has fewer than it has pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    /// For the host; see Engine::resizeWindow.
    void resize(int width, int height) {
        width_ = std::max(0, width);
        height_ = std::max(0, height);
        dispatch(Event::RESIZE);
    }

private:
    int width_ = 0;
    int height_ = 0;
};

} // namespace quillane::inline runtime
