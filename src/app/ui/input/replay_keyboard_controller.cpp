/*
 * Lets the space bar quit a replay and R restart it, through the same session calls as the stop
 * and rewind buttons, listening only between enableEvents() and disableEvents().
 */
#include "app/ui/input/replay_keyboard_controller.h"

#include "app/game_session.h"
#include "platform/display/engine.h"

namespace quillane::app {

void ReplayKeyboardController::enableEvents() {
    mainStage().listen(KeyEvent::KEY_UP, this, &ReplayKeyboardController::onKeyUp);
}

void ReplayKeyboardController::disableEvents() {
    mainStage().unlisten(KeyEvent::KEY_UP, this);
}

void ReplayKeyboardController::onKeyUp(const KeyEvent& event) {
    if (!isEnabled) return;
    if (event.keyCode == keys::SPACE) gameSession_.quitReplay();
    if (event.keyCode == 'R') gameSession_.restartReplay();
}

} // namespace quillane::app
