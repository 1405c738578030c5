/*
 * Switches screens by hiding the listed ones, noting the way back on the new screen and showing
 * it. There is no history list: each screen holds its own link back, and `goBack` follows it
 * without changing it, so going from A to B to C leads back through B to A. The same handlers
 * serve direct calls and events from the container or the overlay.
 */
#include "framework/ui/menu_controller.h"

#include <algorithm>

namespace quillane::framework {

void MenuController::addMenu(const std::shared_ptr<IMenu>& menu) {
    if (std::find(menus_.begin(), menus_.end(), menu) != menus_.end()) return;
    menus_.push_back(menu);
    container_.addChild(std::dynamic_pointer_cast<DisplayObject>(menu));
}

bool MenuController::removeMenu(const std::shared_ptr<IMenu>& menu) {
    return std::erase(menus_, menu) > 0;
}

void MenuController::setCurrentMenu(std::shared_ptr<IMenu> menu, const std::shared_ptr<IMenu>& previousMenu) {
    hideAll();
    // Must come before `currentMenu_` is replaced, as the screen being left is the default way
    // back.
    menu->setPreviousMenu(previousMenu ? previousMenu : currentMenu_);
    currentMenu_ = std::move(menu);
    showCurrentMenu();
}

void MenuController::goBack() {
    std::shared_ptr<IMenu> previous = currentMenu_ ? currentMenu_->previousMenu() : nullptr;
    if (!previous) return;
    currentMenu_->hide();
    currentMenu_ = std::move(previous);
    showCurrentMenu();
}

void MenuController::showCurrentMenu() {
    const auto screen = std::dynamic_pointer_cast<DisplayObject>(currentMenu_);
    // Takes in a screen that was never listed. The screen has to be a DisplayObject too, or the
    // cast gives null.
    if (!screen->parent()) container_.addChild(screen);
    currentMenu_->show();
    if (overlay_) currentMenu_->showOverlay() ? overlay_->show() : overlay_->hide();
}

void MenuController::hideAll() {
    // Runs over a copy, so that a screen may change the list while it hides.
    for (const auto& menu : std::vector(menus_)) menu->hide();
    if (overlay_) overlay_->hide();
}

void MenuController::clearAll(bool destroy) {
    for (const auto& menu : std::exchange(menus_, {})) {
        if (destroy) menu->destroy();
    }
}

void MenuController::setOverlay(std::shared_ptr<MenuOverlay> overlay) {
    overlay_ = std::move(overlay);
    if (eventsAreEnabled_) followOverlay(true);
}

void MenuController::setEventsEnabled(bool enabled) {
    container_.listenIf(enabled, MenuEvent::GOTO_MENU, this, &MenuController::onGotoMenu);
    eventsAreEnabled_ = enabled;
    followOverlay(enabled);
}

void MenuController::followOverlay(bool wanted) {
    if (!overlay_) return;
    overlay_->listenIf(wanted, MenuEvent::PRESSED_BACK, this, &MenuController::goBack);
    wanted ? overlay_->enableEvents() : overlay_->disableEvents();
}

void MenuController::onGotoMenu(MenuEvent& event) {
    if (event.targetMenu) setCurrentMenu(event.targetMenu, event.previousMenu);
}

} // namespace quillane::framework
