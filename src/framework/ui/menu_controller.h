// Shows one of a set of screens at a time in a container, and remembers the way back.
#pragma once

#include <memory>
#include <vector>

#include "framework/events/menu_event.h"
#include "framework/ui/menu_overlay.h"

namespace quillane::framework {

class MenuController : public Object, public IEventToggle {
public:
    explicit MenuController(Sprite& container) : container_(container) {}

    /// Lists the screen and adds it to the container, unless it is listed already.
    void addMenu(const std::shared_ptr<IMenu>& menu);
    /// Tells whether the screen was listed. It stays in the container.
    bool removeMenu(const std::shared_ptr<IMenu>& menu);

    /// Hides the listed screens and shows this one, whose way back is `previousMenu` or else the current screen.
    void setCurrentMenu(std::shared_ptr<IMenu> menu, const std::shared_ptr<IMenu>& previousMenu = nullptr);
    /// Does nothing where there is no way back.
    void goBack();

    void hideAll();
    /// Forgets the listed screens without hiding them.
    void clearAll(bool destroy = false);

    const std::shared_ptr<MenuOverlay>& overlay() const { return overlay_; }
    void setOverlay(std::shared_ptr<MenuOverlay> overlay);

    /// While enabled, follows MenuEvent::GOTO_MENU from the container and PRESSED_BACK from the overlay.
    void enableEvents() override { setEventsEnabled(true); }
    void disableEvents() override { setEventsEnabled(false); }

protected:
    std::shared_ptr<MenuOverlay> overlay_;
    std::vector<std::shared_ptr<IMenu>> menus_;
    std::shared_ptr<IMenu> currentMenu_;
    Sprite& container_;

private:
    void showCurrentMenu();
    void setEventsEnabled(bool enabled);
    void followOverlay(bool wanted);
    void onGotoMenu(MenuEvent& event);

    bool eventsAreEnabled_ = false;
};

} // namespace quillane::framework
