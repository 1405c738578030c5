/*
 * Sorts SDL events by type and passes them to the engine as key codes, text, pointer and wheel
 * calls. Between events it remembers under which code each held key went down, and whether the
 * left mouse button is down. Losing the focus clears both, since the matching releases may go to
 * another window.
 */
#include "hosts/desktop/sdl_input.h"

namespace quillane::hosts {

namespace {

constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, keys::BACKSPACE},
    {SDLK_TAB, keys::TAB},
    {SDLK_RETURN, keys::ENTER},
    {SDLK_KP_ENTER, keys::ENTER},
    {SDLK_ESCAPE, keys::ESCAPE},
    {SDLK_SPACE, keys::SPACE},
    {SDLK_PAGEUP, keys::PAGE_UP},
    {SDLK_PAGEDOWN, keys::PAGE_DOWN},
    {SDLK_END, keys::END},
    {SDLK_HOME, keys::HOME},
    {SDLK_LEFT, keys::LEFT},
    {SDLK_UP, keys::UP},
    {SDLK_RIGHT, keys::RIGHT},
    {SDLK_DOWN, keys::DOWN},
    {SDLK_DELETE, keys::DELETE},
    {SDLK_AC_BACK, keys::BACK},
};

/// The code of every key that the program cannot tell from the others, and only knows as "any key".
constexpr int OTHER_KEY = 0;

// Tries the symbol first and the key's place second. On a French layout the unshifted 1 key has
// the symbol '&', matches no symbol test and becomes '1' by its scancode. A Cyrillic letter on the
// A key becomes 'A' in the same way.
int keyCodeOf(const SDL_Keysym& key) {
    // This must precede the table, which would turn the key into LEFT.
    if (key.sym == SDLK_LEFT && (key.mod & KMOD_ALT)) return keys::BACK;
    for (const auto& [symbol, code] : NAMED_KEYS) {
        if (key.sym == symbol) return code;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);

    // By their place: the digits, which some layouts give only with Shift, and the letters of other alphabets.
    if (key.scancode == SDL_SCANCODE_0) return '0';
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) return '1' + (key.scancode - SDL_SCANCODE_1);
    const bool isLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // SDL sets the mask bit in symbols of keys without a character. A symbol up to 0x7F is
    // excluded too, so a comma on a letter's place stays OTHER_KEY and does not pass for that
    // letter.
    const bool isOtherAlphabet = key.sym > 0x7F && !(key.sym & SDLK_SCANCODE_MASK);
    return isLetterKey && isOtherAlphabet ? 'A' + (key.scancode - SDL_SCANCODE_A) : OTHER_KEY;
}

KeyModifiers modifiersOf(const SDL_Keysym& key) {
    return {.shift = (key.mod & KMOD_SHIFT) != 0,
            .control = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
            .alt = (key.mod & KMOD_ALT) != 0};
}

/// A touchpad reports its fingers too, but they are not on the window.
bool isTouchpad(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that is not in SDL's list is treated as a touch screen.
    return false;
}

template <class MouseEvent>
Point positionOf(const MouseEvent& event) {
    return {1.0 * event.x, 1.0 * event.y};
}

} // namespace

void SdlInput::deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key);
        case SDL_TEXTINPUT: return engine_.typeText(event.text.text);
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) engine_.pointerMove(MOUSE, positionOf(event.motion));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
        // SDL counts scrolling away from the user as positive; the engine is given the opposite
        // sign.
        case SDL_MOUSEWHEEL: return engine_.turnWheel({event.wheel.preciseX, -event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return onFinger(event.tfinger);
        case SDL_WINDOWEVENT: return onWindowEvent(event.window);
    }
}

void SdlInput::onKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (event.type == SDL_KEYUP) {
        // Extracting also forgets the key. A release without a remembered press, as after a loss
        // of focus, is dropped.
        if (const auto held = heldKeys_.extract(key.scancode)) engine_.keyUp(held.mapped(), modifiersOf(key));
        return;
    }
    // For a repeat, try_emplace keeps the code of the first press. If Alt is let go while Left
    // stays down, the repeats are still BACK and do not turn into LEFT.
    const int code = heldKeys_.try_emplace(key.scancode, keyCodeOf(key)).first->second;
    if (code == keys::BACK && event.repeat) return; // one press goes back one step
    engine_.keyDown(code, modifiersOf(key));
}

void SdlInput::onMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL made this event from a touch, which onFinger handles; taking both would press twice.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // The side button acts as the Back key and then leaves at the next test, without touching the
    // pointer state.
    if (event.button == SDL_BUTTON_X1) isDown ? engine_.keyDown(keys::BACK) : engine_.keyUp(keys::BACK);
    if (event.button != SDL_BUTTON_LEFT) return;
    isMouseDown_ = isDown;
    isDown ? engine_.pointerDown(MOUSE, positionOf(event)) : engine_.pointerUp(MOUSE, positionOf(event));
}

void SdlInput::onFinger(const SDL_TouchFingerEvent& event) {
    if (isTouchpad(event.touchId)) return;
    const NativeWindow& window = engine_.runtime().window();
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1024 wide is 512.
    const Point position{1.0 * event.x * window.width(), 1.0 * event.y * window.height()};
    if (event.type == SDL_FINGERDOWN) engine_.pointerDown(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) engine_.pointerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) engine_.pointerUp(event.fingerId, position);
}

void SdlInput::onWindowEvent(const SDL_WindowEvent& event) {
    // A drag goes on outside the window.
    if (event.event == SDL_WINDOWEVENT_LEAVE && !isMouseDown_) engine_.pointerCancel(MOUSE);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        heldKeys_.clear();
        isMouseDown_ = false;
        engine_.loseFocus();
        engine_.runtime().suspend(); // so that another window of the program finds what this one has changed
    }
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.runtime().resume();
}

} // namespace quillane::hosts
