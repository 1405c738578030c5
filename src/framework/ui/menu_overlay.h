// A layer over the screens of a controller that sends MenuEvent::PRESSED_BACK for its back button and the Back key.
#pragma once

#include "framework/ui/menu.h"
#include "platform/runtime/input_events.h"

namespace quillane::framework {

class MenuOverlay : public Menu, public IMenuOverlay {
public:
    /// Both do nothing unless a subclass has made the button.
    void showBackButton() override;
    void hideBackButton() override;

    void show() override { Menu::show(); }
    void hide() override { Menu::hide(); }
    void enableEvents() override;
    void disableEvents() override;

protected:
    void onTouchButton(Event& event) override;

    std::shared_ptr<Button> backButton_;

private:
    void onKeyDown(KeyEvent& event);
};

} // namespace quillane::framework
