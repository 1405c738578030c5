// The keyboard's events, and the click and load progress of the native window.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/event.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

/// Key codes. A letter or a digit of the main keyboard has the code of its character: 'R', '7'.
namespace keys {
constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, ESCAPE = 27, SPACE = 32;
constexpr int PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36;
constexpr int LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, DELETE = 46;
constexpr int BACK = 16777238; // Android's
} // namespace keys

struct KeyModifiers {
    bool shift = false;
    bool control = false; // or Command
    bool alt = false;
};

/// Goes to the stage and then to the native window, unless a listener stops it. A held key repeats its KEY_DOWN.
class KeyEvent : public Event {
public:
    static constexpr EventType<KeyEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyEvent> KEY_UP{"keyUp"};

    KeyEvent(const EventType<KeyEvent>& type, int code, KeyModifiers held = {})
        : Event(type), keyCode(code), modifiers(held) {}

    /// Keeps the host from acting on the key, as it would by leaving the program on Back.
    void preventDefault() { isDefaultPrevented_ = true; }
    bool isDefaultPrevented() const { return isDefaultPrevented_; }

    /// Keeps the key from the host and from every later listener.
    void consume() {
        preventDefault();
        stopImmediatePropagation();
    }

    int keyCode;
    KeyModifiers modifiers;

private:
    bool isDefaultPrevented_ = false;
};

/// Typed characters, sent on the stage.
struct TextEvent : Event {
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};

    explicit TextEvent(std::string typed, std::optional<TextRange> range = {})
        : Event(TEXT_INPUT), text(std::move(typed)), replaced(range) {}

    std::string text;
    /// What an input method replaces, possibly with nothing. Otherwise the text takes the place of the selection.
    std::optional<TextRange> replaced;
};

/// The release of the mouse button or of a finger, sent on the native window before the touch's end.
class ClickEvent : public Event {
public:
    static constexpr EventType<ClickEvent> CLICK{"click"};

    explicit ClickEvent(Point at) : Event(CLICK), position(at) {}

    /// Keeps the click from every later listener, and ends its touch as cancelled, so that what lies under it does
    /// not take it for a press.
    void consume() {
        isConsumed_ = true;
        stopImmediatePropagation();
    }
    bool isConsumed() const { return isConsumed_; }

    Point position; // in window units

private:
    bool isConsumed_ = false;
};

/// How much of the program itself has arrived, sent on the native window.
struct ProgressEvent : Event {
    static constexpr EventType<ProgressEvent> PROGRESS{"progress"};

    ProgressEvent(double loaded, double total) : Event(PROGRESS), bytesLoaded(loaded), bytesTotal(total) {}

    double bytesLoaded;
    double bytesTotal;
};

} // namespace quillane::inline runtime
