// Makes the two screens that the game gives way to, the tractor setup screen and the about screen, both hidden.
#pragma once

#include <memory>

#include "app/ui/screens/info_screen.h"
#include "app/ui/screens/tractor_setup_screen.h"
#include "framework/ui/menu_controller.h"

namespace quillane::app {

class AppMenuController final : public framework::MenuController {
public:
    AppMenuController(Sprite& container, VehicleCollection& vehicleCollection);

    /// Of the single instance. Each throws an IllegalOperationError while there is none.
    static const std::shared_ptr<TractorSetupScreen>& tractorSetupScreen() { return instance().tractorSetupScreen_; }
    static const std::shared_ptr<InfoScreen>& aboutScreen() { return instance().aboutScreen_; }
    static const std::shared_ptr<framework::IMenu>& currentMenu() { return instance().currentMenu_; }

private:
    static AppMenuController& instance();

    std::shared_ptr<TractorSetupScreen> tractorSetupScreen_;
    std::shared_ptr<InfoScreen> aboutScreen_;
};

} // namespace quillane::app
