// Which control has the keyboard. Only one that is showing, enabled, open to the focus and not beneath a modal pop-up
// can have it; one that stops being so loses it. A control hears Control::FOCUS_IN and Control::FOCUS_OUT.
#pragma once

#include "platform/kit/control.h"

namespace quillane::kit {

class FocusManager {
public:
    /// From now on a press gives the focus to the control under it or else clears it, and Tab and Shift+Tab move it in
    /// the order of drawing. Call it before anything else listens to keys: it consumes those that it acts on.
    static void enable();

    /// Null if no control has it.
    static Control* focus();
    /// Null clears it. A control that is not on the stage yet gets it if it is there by the next frame or input.
    static void setFocus(Control* control);
    static void clearFocus() { setFocus(nullptr); }

    /// Whether the control that has the focus got it by Tab. Only then do the space bar and Enter press a button.
    static bool isKeyboardFocus();

private:
    friend class ValidationQueue;
    class Tracker;

    /// Brings the focus in line with what is showing.
    static void review();
};

} // namespace quillane::kit
