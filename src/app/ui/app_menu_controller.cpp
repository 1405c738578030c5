/*
 * Makes the tractor setup and about screens, adds them as menus and records itself for the run,
 * which is how the static getters find them.
 */
#include "app/ui/app_menu_controller.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::app {

AppMenuController::AppMenuController(Sprite& container, VehicleCollection& vehicleCollection)
    : MenuController(container),
      tractorSetupScreen_(std::make_shared<TractorSetupScreen>(vehicleCollection)),
      aboutScreen_(std::make_shared<InfoScreen>()) {
    perRun<Watched<AppMenuController>>() = this;
    addMenu(tractorSetupScreen_);
    addMenu(aboutScreen_);
    // Comes after both menus have been added, so that it covers the two of them.
    hideAll();
}

AppMenuController& AppMenuController::instance() {
    const auto& single = perRun<Watched<AppMenuController>>();
    if (!single) throw IllegalOperationError("Error: There is no screen controller yet");
    return *single;
}

} // namespace quillane::app
