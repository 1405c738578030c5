// The driving controls of the web edition. The arrows drive, and start a drive; the digits 1 to 9 choose the top speed;
// the space bar ends the drive; Enter goes to full screen.
#pragma once

#include "app/ui/input/vehicle_controller.h"
#include "platform/runtime/input_events.h"

namespace quillane::app {

class KeyboardController final : public VehicleController {
public:
    using VehicleController::VehicleController;

private:
    void setStateSetup() override { listenToKeys(false); }
    void setStateDriving() override { listenToKeys(true); }
    void listenToKeys(bool isDriving);

    void onKeyDownDuringResetMode(const KeyEvent& event);
    void onKeyDown(const KeyEvent& event);
    void onKeyUp(const KeyEvent& event);
    /// Tells whether the key is an arrow.
    bool setHolding(int keyCode, bool holding);
};

} // namespace quillane::app
