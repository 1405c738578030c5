/*
 * Feeds hand-made SDL events to the input translator and records what the stage hears. Key presses
 * and releases go to `keyLog`, and the ends of touches go to `ends` as a position or as
 * "cancelled". Mouse and finger events both arrive as touches, so the same log serves for both.
 */
#include "hosts/desktop/sdl_input.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace quillane::hosts {
namespace {

using testing::ElementsAre;

class SdlInputTest : public EngineTest, public Object {
protected:
    SdlInputTest() {
        mainStage().listen(KeyEvent::KEY_DOWN, this, [this](KeyEvent& event) { keyLog.push_back(event.keyCode); });
        mainStage().listen(KeyEvent::KEY_UP, this, [this](KeyEvent& event) { keyLog.push_back(-event.keyCode); });
        mainStage().listen(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            const Touch& touch = event.touch;
            if (touch.phase != TouchPhase::ENDED) return;
            ends.push_back(touch.isCancelled ? "cancelled" : concat(touch.position.x, ",", touch.position.y));
        });
    }

    void key(Uint32 type, SDL_Keysym symbol, bool repeats = false) {
        input.deliver({.key = {.type = type, .repeat = repeats, .keysym = symbol}});
    }
    void button(Uint32 type, Uint8 which, int x = 0, Uint32 mouse = 0) {
        input.deliver({.button = {.type = type, .which = mouse, .button = which, .x = x}});
    }
    void window(Uint8 what) { input.deliver({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    SdlInput input{engine()};
    std::vector<int> keyLog; // a release is negative
    std::vector<std::string> ends;
};

TEST_F(SdlInputTest, KeysKeepTheirCodesOnOtherLayouts) {
    // The typed symbol decides first: the Q position typing A gives 'A'. A Cyrillic letter has no
    // code of its own, so its position gives 'R', and a digit key that types an ampersand is still
    // '1'. The M position typing a comma gives 0, not 'M'.
    const std::pair<SDL_Keysym, int> cases[] = {
        {{SDL_SCANCODE_R, SDLK_r}, 'R'},   {{SDL_SCANCODE_Q, SDLK_a}, 'A'},
        {{SDL_SCANCODE_R, U'к'}, 'R'},     {{SDL_SCANCODE_1, SDLK_AMPERSAND}, '1'},
        {{SDL_SCANCODE_0, SDLK_0}, '0'},   {{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER}, keys::ENTER},
        {{SDL_SCANCODE_M, SDLK_COMMA}, 0}, {{SDL_SCANCODE_PERIOD, SDLK_PERIOD}, 0},
    };
    for (const auto& [symbol, code] : cases) {
        keyLog.clear();
        key(SDL_KEYDOWN, symbol);
        key(SDL_KEYDOWN, symbol, true);
        key(SDL_KEYUP, symbol);
        EXPECT_THAT(keyLog, ElementsAre(code, code, -code));
    }
}

TEST_F(SdlInputTest, BackComesFromAltLeftAndFromTheMouse) {
    key(SDL_KEYDOWN, {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LALT});
    // Alt is no longer held here, but the key went down as Back. Its repeat must not turn into an
    // arrow, and its release must be that of Back.
    key(SDL_KEYDOWN, {SDL_SCANCODE_LEFT, SDLK_LEFT}, true);
    key(SDL_KEYUP, {SDL_SCANCODE_LEFT, SDLK_LEFT});
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1);
    EXPECT_THAT(keyLog, ElementsAre(keys::BACK, -keys::BACK, keys::BACK, -keys::BACK));
    // The side button is a key only and must not touch the stage.
    EXPECT_THAT(ends, ElementsAre());
}

TEST_F(SdlInputTest, AFingerIsNotAlsoTheMouse) {
    for (const bool isDown : {true, false}) {
        input.deliver(
            {.tfinger = {.type = isDown ? SDL_FINGERDOWN : SDL_FINGERUP, .fingerId = 7, .x = 0.25, .y = 0.5}});
        // SDL can report a finger a second time as a mouse. If that event were not dropped, a
        // second end at "256,0" would be logged; the finger itself lands at a quarter of 1024 and
        // half of 600.
        button(isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 256, SDL_TOUCH_MOUSEID);
    }
    EXPECT_THAT(ends, ElementsAre("256,300"));
}

TEST_F(SdlInputTest, ADragSurvivesLeavingTheWindowButNotLosingTheFocus) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10);
    window(SDL_WINDOWEVENT_LEAVE);
    // The release comes from outside the window, and the touch ends there, at -20, without being
    // cancelled.
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -20);

    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10);
    key(SDL_KEYDOWN, {SDL_SCANCODE_UP, SDLK_UP});
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The key's own release arrives after the focus has gone. Whatever the focus loss did to the
    // held key, the stage must hear one release, not two.
    key(SDL_KEYUP, {SDL_SCANCODE_UP, SDLK_UP});
    EXPECT_THAT(ends, ElementsAre("-20,0", "cancelled"));
    EXPECT_THAT(keyLog, ElementsAre(keys::UP, -keys::UP));
}

} // namespace
} // namespace quillane::hosts
