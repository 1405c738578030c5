#include "app/game.h"

#include "app/game_session.h"
#include "app/globals.h"
#include "app/preloader.h"
#include "app/save.h"
#include "app/theme/parking_theme.h"
#include "app/ui/app_menu_controller.h"
#include "app/ui/game_ui.h"
#include "app/ui/input/keyboard_controller.h"
#include "app/ui/input/slider_controller.h"
#include "app/ui/screens/splash_screen.h"
#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/pop_up_manager.h"

namespace quillane::app {

using framework::AssetLoader;
using framework::MenuEvent;

namespace {

/// A click on Info closes the information screen, and must not open it again.
constexpr double INFO_DEAF_SECONDS = 0.1;

} // namespace

Game::Game() : resumption_(Runtime::current().resumption()) {
    Save::initSave();
    nativeWindow().listen(Runtime::RESUMING, this, &Game::onResuming);
    AssetLoader::instance().listen(Event::COMPLETE, this, &Game::onAssetsLoaded);
    Globals::startLoadingAssets();
}

const GameSession* Game::currentSession() {
    for (const auto& child : mainStage().children()) {
        if (const auto* game = dynamic_cast<const Game*>(child.get())) return game->gameSession_.get();
    }
    return nullptr;
}

// Starting up

void Game::onAssetsLoaded() {
    AssetLoader::instance().unlisten(Event::COMPLETE, this, &Game::onAssetsLoaded);
    ParkingTheme::install(AssetLoader::assets(), false);
    kit::FocusManager::enable();

    if (resumption_.empty()) {
        splashScreen_ = add<SplashScreen>();
        splashScreen_->listen(MenuEvent::PRESSED_PLAY, this, &Game::onPressStart);
    } else {
        // A fresh start goes straight back to the game, as if Start had been pressed.
        pressedStart_ = true;
        if constexpr (IS_MOBILE) Engine::current().dispatch(Preloader::SPLASH_LOADED, true);
    }

    scenarioLoader_.listen(Event::COMPLETE, this, &Game::onScenariosLoaded);
    scenarioLoader_.load();
}

void Game::onScenariosLoaded() {
    // The tractor setup screen hears of the vehicles first, and brings the stored selection into range.
    menuController_ = std::make_shared<AppMenuController>(*this, vehicleCollection_);
    vehicleCollection_.listen(Event::COMPLETE, this, &Game::onPresetsLoaded);
    vehicleCollection_.loadData();
}

void Game::onPresetsLoaded() {
    // Kept only once all of it has been made, so that a step that throws leaves nothing half made to start with.
    using Controls = std::conditional_t<IS_WEB, KeyboardController, SliderController>;
    const auto controls = std::make_shared<Controls>(gameStateController_);

    const auto session = add<GameSession>(vehicleCollection_);
    gameStateController_.addToggleable(*session);
    session->setVisible(false);
    const auto ui = std::make_shared<GameUI>(*session, gameStateController_, vehicleCollection_, *controls);

    const auto& tractors = vehicleCollection_.allTractors();
    const int index = Save::selectedTractorIndex() < std::ssize(tractors) ? Save::selectedTractorIndex() : 0;
    session->loadVehicle(tractors.at(index).clone(), vehicleCollection_.allTrailers().at(index).clone());

    vehicleController_ = controls;
    gameSession_ = session;
    gameUI_ = ui;
    if (pressedStart_) leaveSplashScreen();
}

void Game::onPressStart() {
    pressedStart_ = true;
    if (gameUI_) leaveSplashScreen();
}

void Game::leaveSplashScreen() {
    if (splashScreen_) std::exchange(splashScreen_, nullptr)->destroy();
    startGame();
    if (const auto view = shownViewNamed(resumption_)) comeBack(*view);
    // Over what the learner has come to: what was written before is the program's own.
    storeNotices_.startShowing();
}

// Switching screens

void Game::startGame() {
    if (!vehicleController_->isInitialized()) vehicleController_->init(gameSession_->tractor(), mainStage());
    gameSession_->enableEvents();
    gameSession_->setVisible(true);
    gameUI_->listen(MenuEvent::PRESSED_SETTINGS, this, &Game::onPressSettings);
    gameUI_->listen(MenuEvent::PRESSED_INFO, this, &Game::onPressInfo);
    gameUI_->show();
    addChild(gameUI_);
}

void Game::hideGame() {
    gameUI_->hide();
    gameSession_->setVisible(false);
    gameSession_->disableEvents();
    vehicleController_->hide(true);
    // An arrow that moves a caret must not start a drive that nobody sees.
    vehicleController_->setIgnoringKeys(true);
}

void Game::onPressSettings() {
    hideGame();
    const auto screen = AppMenuController::tractorSetupScreen();
    menuController_->setCurrentMenu(screen);
    screen->listen(MenuEvent::PRESSED_BACK, this, &Game::onReturnToGame);
}

void Game::onPressInfo() {
    const auto screen = AppMenuController::aboutScreen();
    if (screen->visible()) return onReturnToGame();

    addChild(screen);
    gameSession_->disableEvents();
    gameUI_->disableEvents();
    vehicleController_->hide(true);
    screen->show();
    screen->listen(MenuEvent::PRESSED_BACK, this, &Game::onReturnToGame);
}

void Game::onReturnToGame() {
    AppMenuController::tractorSetupScreen()->unlisten(MenuEvent::PRESSED_BACK, this);
    AppMenuController::aboutScreen()->unlisten(MenuEvent::PRESSED_BACK, this);
    menuController_->hideAll();
    vehicleController_->setIgnoringKeys(false);
    vehicleController_->show();
    startGame();

    gameUI_->unlisten(MenuEvent::PRESSED_INFO, this);
    animationClock().delayCall(this, INFO_DEAF_SECONDS,
                               [this] { gameUI_->listen(MenuEvent::PRESSED_INFO, this, &Game::onPressInfo); });
}

// Starting afresh

/// From then on it looks at every frame whether it can.
void Game::onResuming() {
    nativeWindow().listen(Event::ENTER_FRAME, this, &Game::startAfreshIfDue);
    startAfreshIfDue();
}

void Game::startAfreshIfDue() {
    if (isBusy() || Save::isWriting()) return;
    nativeWindow().unlisten(Event::ENTER_FRAME, this, &Game::startAfreshIfDue);
    // Not if a change is still to be stored, which would be lost: it tries again when it is next turned to.
    if (Save::isBehindStore()) {
        const auto view = shownView();
        Runtime::current().requestRestart(view ? std::string(toString(*view)) : "");
    }
}

bool Game::isBusy() const {
    const bool isPlaying = gameUI_ && (gameStateController_.state() == GameState::DRIVING || gameUI_->isBusy());
    return isPlaying || kit::PopUpManager::hasModalPopUp();
}

/// The splash screen comes back as itself: the learner has not started yet.
std::optional<ShownView> Game::shownView() const {
    if (splashScreen_ || !gameUI_) return std::nullopt;
    if (AppMenuController::tractorSetupScreen()->stage()) return ShownView::TRACTOR_SETUP;
    if (AppMenuController::aboutScreen()->visible()) return ShownView::INFORMATION;
    return gameUI_->shownView();
}

void Game::comeBack(ShownView view) {
    if (view == ShownView::TRACTOR_SETUP) return onPressSettings();
    if (view == ShownView::INFORMATION) return onPressInfo();
    gameUI_->comeBack(view);
}

} // namespace quillane::app
