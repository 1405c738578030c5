/*
 * Makes the back button and the device's back key send the same PRESSED_BACK event, so a listener
 * such as MenuController need not tell them apart. The key is heard through the native window,
 * only while events are enabled. The back button is optional.
 */
#include "framework/ui/menu_overlay.h"

#include "framework/events/menu_event.h"
#include "framework/ui/buttons/button.h"
#include "platform/runtime/runtime.h"

namespace quillane::framework {

void MenuOverlay::showBackButton() {
    if (backButton_) backButton_->show();
}

void MenuOverlay::hideBackButton() {
    if (backButton_) backButton_->hide();
}

void MenuOverlay::enableEvents() {
    Menu::enableEvents();
    nativeWindow().listen(KeyEvent::KEY_DOWN, this, &MenuOverlay::onKeyDown);
}

void MenuOverlay::disableEvents() {
    Menu::disableEvents();
    nativeWindow().unlisten(KeyEvent::KEY_DOWN, this, &MenuOverlay::onKeyDown);
}

void MenuOverlay::onTouchButton(Event& event) {
    if (event.target() == backButton_.get()) dispatch(MenuEvent(MenuEvent::PRESSED_BACK));
}

void MenuOverlay::onKeyDown(KeyEvent& event) {
    if (event.keyCode != keys::BACK) return;
    event.consume();
    dispatch(MenuEvent(MenuEvent::PRESSED_BACK));
}

} // namespace quillane::framework
