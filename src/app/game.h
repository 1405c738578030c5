// The root object on the stage, which holds every long-lived object of the application.
//
// It starts up in steps, each of which waits for the one before: the store, the pictures, the theme and the splash
// screen, the lots, the vehicles. Once Start has been pressed too, it shows the game screen, and from then on switches
// between that, the tractor setup screen and the information screen. A data file that cannot be read ends the chain.
//
// When the learner turns back to the window after another window of the program has changed the store, it starts
// afresh, so that all it shows comes from the store: as soon as that breaks off nothing, neither a drive, a replay nor
// a dialog whose answer is still to be carried out. The fresh start skips the splash screen and comes back to the
// screen that was shown, and to the panel or the list of replays that was open on the game screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_state_controller.h"
#include "app/scenarios/scenario_loader.h"
#include "app/shown_view.h"
#include "app/ui/store_notices.h"
#include "app/vehicle_collection.h"
#include "platform/display/sprite.h"

namespace quillane::app {

class AppMenuController;
class GameSession;
class GameUI;
class SplashScreen;
class VehicleController;

class Game final : public Sprite {
public:
    Game();

    /// The driving scene of the game on the stage, for tools that watch it. Null until the vehicles have been loaded.
    static const GameSession* currentSession();

private:
    void onAssetsLoaded();
    void onScenariosLoaded();
    void onPresetsLoaded();
    void onPressStart();
    void leaveSplashScreen();

    void startGame();
    void hideGame();
    void onPressSettings();
    void onPressInfo();
    void onReturnToGame();

    void onResuming();
    void startAfreshIfDue();
    bool isBusy() const;
    /// Nothing for the splash screen.
    std::optional<ShownView> shownView() const;
    void comeBack(ShownView view);

    /// What the run before showed, when this one is a fresh start of it.
    const std::string resumption_;
    StoreNotices storeNotices_; // before the store is opened

    bool pressedStart_ = false;
    std::shared_ptr<SplashScreen> splashScreen_;
    ScenarioLoader scenarioLoader_;
    VehicleCollection vehicleCollection_;
    std::shared_ptr<AppMenuController> menuController_;
    GameStateController gameStateController_;
    std::shared_ptr<VehicleController> vehicleController_;
    std::shared_ptr<GameSession> gameSession_;
    std::shared_ptr<GameUI> gameUI_; // once it exists, the game can start
};

} // namespace quillane::app
