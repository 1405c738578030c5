/*
 * Turns key events into held-arrow flags, speed changes and state changes. Which handlers listen
 * depends on the mode: outside driving, an arrow press leaves the setup state, after which presses
 * and releases go to the driving handlers.
 */
#include "app/ui/input/keyboard_controller.h"

#include "app/app_constants.h"
#include "platform/kit/focus_manager.h"
#include "platform/runtime/runtime.h"

namespace quillane::app {

namespace {

void enterFullScreen() {
    // With the focus in a control, the key was meant for that.
    if (!kit::FocusManager::focus()) host().windowSystem.enterFullScreen();
}

} // namespace

// Sets all three listeners on each call, so the two key-down handlers are never attached together.
void KeyboardController::listenToKeys(bool isDriving) {
    stage_->listenIf(!isDriving, KeyEvent::KEY_DOWN, this, &KeyboardController::onKeyDownDuringResetMode);
    stage_->listenIf(isDriving, KeyEvent::KEY_DOWN, this, &KeyboardController::onKeyDown);
    stage_->listenIf(isDriving, KeyEvent::KEY_UP, this, &KeyboardController::onKeyUp);
}

bool KeyboardController::setHolding(int keyCode, bool holding) {
    switch (keyCode) {
        case keys::UP: holdingUp_ = holding; return true;
        case keys::DOWN: holdingDown_ = holding; return true;
        case keys::LEFT: holdingLeft_ = holding; return true;
        case keys::RIGHT: holdingRight_ = holding; return true;
        default: return false;
    }
}

void KeyboardController::onKeyDownDuringResetMode(const KeyEvent& event) {
    if (!takesKeyPresses()) return;
    // The arrow is marked as held before the state changes, so the press that starts the drive
    // also counts as driving input.
    if (setHolding(event.keyCode, true)) exitSetupState();
    if (event.keyCode == keys::ENTER) enterFullScreen();
}

void KeyboardController::onKeyDown(const KeyEvent& event) {
    if (!takesKeyPresses()) return;
    const int key = event.keyCode;
    setHolding(key, true);
    // The digit's character code gives the factor: '3' - '0' is 3, so three steps of top speed.
    // Zero is left out.
    if (key >= '1' && key <= '9') adjustMaxSpeed(AppConstants::TOP_SPEED_STEP * (key - '0'));

    const double speed = vehicle_->currentSpeed(), maxSpeed = vehicle_->vehicleProperties().maxSpeed();
    // Keeps the direction of travel: with a limit of 4, a speed of -6 becomes -4, not 4.
    if (std::abs(speed) > maxSpeed) vehicle_->setCurrentSpeed(std::copysign(maxSpeed, speed));
    if (holdingLeft_ && holdingRight_) vehicle_->centerWheels();

    if (key == keys::ENTER) enterFullScreen();
    if (key == keys::SPACE) gameStateController_.toggleState();
}

void KeyboardController::onKeyUp(const KeyEvent& event) {
    // Even while disabled, or the truck would drive off by itself when a dialog closes.
    setHolding(event.keyCode, false);
}

} // namespace quillane::app
