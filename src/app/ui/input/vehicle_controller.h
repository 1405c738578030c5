// The base of the driving controls, which turn the learner's input into the tractor's operations once in every frame of
// a drive. The order of those calls is what a replay plays back. It sends SettingsChangedEvent::TOP_SPEED.
#pragma once

#include "app/events/settings_changed_event.h"
#include "app/game_state_controller.h"
#include "app/vehicle/abstract_vehicle.h"
#include "platform/display/stage.h"

namespace quillane::app {

class VehicleController : public EventDispatcher, public IAnimatable, public IToggleableGameState {
public:
    explicit VehicleController(GameStateController& gameStateController) : gameStateController_(gameStateController) {}

    /// Registers with the game-state controller and enters SETUP.
    virtual void init(AbstractVehicle& vehicle, Stage& stage);
    bool isInitialized() const { return stage_ != nullptr; }

    /// Drives by the held arrows.
    void advanceFrame(double seconds) override;
    void setState(GameState state) override;

    /// Disabled, as during a replay or a dialog, the keyboard neither drives nor takes a key press.
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    /// For a screen that covers the game and has its own use for the keys. It is independent of `setEnabled`.
    void setIgnoringKeys(bool ignoring) { isIgnoringKeys_ = ignoring; }

    /// For controls that can be seen: without `hideAll`, what starts a drive stays.
    virtual void hide([[maybe_unused]] bool hideAll = false) {}
    virtual void show() {}

protected:
    /// Starts a drive unless one is under way.
    void exitSetupState();
    /// Asks for a top speed, as a share of the full speed.
    void adjustMaxSpeed(double percentage);
    bool takesKeyPresses() const { return isEnabled_ && !isIgnoringKeys_; }

    virtual void setStateSetup() {}
    virtual void setStateDriving() {}

    GameStateController& gameStateController_;
    Stage* stage_ = nullptr;
    AbstractVehicle* vehicle_ = nullptr;
    bool holdingUp_ = false;
    bool holdingDown_ = false;
    bool holdingLeft_ = false;
    bool holdingRight_ = false;

private:
    void stopDead(bool& holding);

    bool isEnabled_ = true;
    bool isIgnoringKeys_ = false;
};

} // namespace quillane::app
