/*
 * Runs the menu around the driving scene and switches it between a setup view and a driving view,
 * as setState is told. The settings panels make way for each other through closePanels, which also
 * hands the top wall back to the scene after the lot panel has borrowed it. Collisions reported by
 * the session put up a notice of two lines, which setState clears away. Whether the menu reacts to
 * keys and presses is switched apart from what it shows, through enableEvents and disableEvents.
 */
#include "app/ui/game_ui.h"

#include <functional>

#include "app/game_session.h"
#include "app/ui/input/vehicle_controller.h"
#include "app/ui/panels/lot_settings_panel.h"
#include "app/ui/panels/truck_settings_panel.h"
#include "app/ui/recording_save_load_manager.h"
#include "framework/events/menu_event.h"
#include "framework/text/floating_text.h"
#include "platform/display/engine.h"
#include "platform/kit/focus_manager.h"

namespace quillane::app {

namespace {

/// Long enough for a press on Info that has closed the information screen to have flipped the button.
constexpr double DESELECT_INFO_SECONDS = 0.05;
/// Long enough for the Back key that has closed the tractor setup screen to have been released.
constexpr double PANEL_BACK_KEY_SECONDS = 0.3;
/// The top wall's place among the scene's children.
constexpr int TOP_WALL_INDEX = 1;

/// The vibrator is the device's own, and may fail in any way. The notice shows all the same.
bool vibratorSucceeds(const std::function<void()>& step) {
    try {
        // If canVibrate throws, the assignment in the constructor's step is skipped and
        // hasVibrator_ keeps the value it had.
        step();
        return true;
    } catch (const std::exception& error) {
        trace("Cannot vibrate: ", error.what());
        return false;
    }
}

} // namespace

GameUI::GameUI(GameSession& gameSession, GameStateController& gameStateController, VehicleCollection& vehicleCollection,
               VehicleController& vehicleController)
    : Menu(nullptr, false),
      gameSession_(gameSession),
      gameStateController_(gameStateController),
      vehicleController_(vehicleController),
      replayKeyboardController_(gameSession) {
    if constexpr (IS_MOBILE) vibratorSucceeds([this] { hasVibrator_ = host().device.canVibrate(); });
    makeReplayButtons();
    makeButtons();
    // The manager is given these buttons by reference, so they must have been made by now. Its own
    // events can be listened to only after this.
    saveLoadManager_ =
        std::make_shared<RecordingSaveLoadManager>(gameSession, gameStateController, vehicleController, *btnSaveReplay_,
                                                   *btnReplays_, *btnImportReplay_, *btnExportReplay_);
    makeHeader();
    gameStateController.addToggleable(*this);
    makeSubtitle();
    makePanels(vehicleCollection);

    gameSession.listen(CollisionEvent::CAB_HIT_TRAILER, this, &GameUI::onHitObstacle);
    gameSession.listen(CollisionEvent::HIT_OBSTACLE, this, &GameUI::onHitObstacle);
    gameSession.listen(RecordingEvent::PLAYBACK_STARTED, this, &GameUI::onReplayStarted);
    saveLoadManager_->listen(SaveLoadEvent::SAVED, this, &GameUI::onSavedRecording);
    saveLoadManager_->listen(SaveLoadEvent::OPENED_LIST, this, &GameUI::closePanels);
    listen(Event::ADDED_TO_STAGE, this, &GameUI::onAdded);
}

void GameUI::onAdded() {
    // Only the first arrival on the stage sets the setup state; a later one leaves the state as it
    // is.
    unlisten(Event::ADDED_TO_STAGE, this, &GameUI::onAdded);
    setState(GameState::SETUP);
}

void GameUI::show() {
    Menu::show();
    truckSettingsPanel_->show();
    lotSettingsPanel_->show();
    animationClock().delayCall(this, DESELECT_INFO_SECONDS, [this] { btnInfo_->setSelected(false); });
}

void GameUI::enableEvents() {
    Menu::enableEvents();
    setEventsEnabled(true);
    animationClock().delayCall(this, PANEL_BACK_KEY_SECONDS, [this] { truckSettingsPanel_->addKeyboardEvent(); });
}

void GameUI::disableEvents() {
    Menu::disableEvents();
    setEventsEnabled(false);
}

// Adding and removing go through one routine, so both cover the same listeners, and one added here
// needs no second place to take it off.
void GameUI::setEventsEnabled(bool enabled) {
    vehicleController_.listenIf(enabled, SettingsChangedEvent::TOP_SPEED, this, &GameUI::onChangeMaxSpeed);
    nativeWindow().listenIf(enabled, KeyEvent::KEY_DOWN, this, &GameUI::onPressAndroidBackButton);
    btnReset_->setTouchable(enabled);
    enabled ? saveLoadManager_->enableEvents() : saveLoadManager_->disableEvents();
}

// The setup and driving views

bool GameUI::isBusy() const {
    return recordingIsPlaying_ || saveLoadManager_->isBusy();
}

ShownView GameUI::shownView() const {
    if (truckSettingsPanel_->visible()) return ShownView::TRUCK_PANEL;
    if (lotSettingsPanel_->visible()) return ShownView::LOT_PANEL;
    if (btnReplays_->isSelected()) return ShownView::REPLAYS;
    return ShownView::SETUP;
}

// The press handlers toggle, so the panel must be closed when this is called, or it would be shut
// instead of opened. SETUP needs no step.
void GameUI::comeBack(ShownView view) {
    if (view == ShownView::TRUCK_PANEL) onPressTruckSetup();
    if (view == ShownView::LOT_PANEL) onPressLotSetup();
    if (view == ShownView::REPLAYS) saveLoadManager_->showLoadList();
}

void GameUI::setState(GameState state) {
    const bool isDriving = state == GameState::DRIVING;
    isDriving ? changeToDrivingView() : changeToSetupView();
    btnSaveReplay_->setVisible(isDriving);
    if (isDriving) saveLoadManager_->enableEvents(); // now for Save Replay too
    if (IS_MOBILE && isDriving) btnReset_->setSelected(false);
    removeFloatingText();
}

void GameUI::changeToDrivingView() {
    btnReset_->setVisible(true);
    header_->setVisible(false);
    kit::FocusManager::clearFocus();
    // Also brings the top wall back into the scene if the lot panel had it.
    closePanels();
    saveLoadManager_->hideList();
    if constexpr (IS_MOBILE) {
        lblSubtitle_->setVisible(false);
        vehicleController_.show();
    }
}

void GameUI::changeToSetupView() {
    btnReset_->setVisible(false);
    header_->setVisible(true);
    if constexpr (IS_MOBILE) {
        lblSubtitle_->setVisible(true);
        vehicleController_.hide();
    }
}

void GameUI::onPressTruckSetup() {
    // Read before closePanels hides the panel. Read after it, the answer would always be to open,
    // and a second press could not close the panel.
    const bool opens = !truckSettingsPanel_->visible();
    closePanels();
    truckSettingsPanel_->setVisible(opens);
    btnTruck_->setSelected(opens);
}

void GameUI::onPressLotSetup() {
    const bool opens = !lotSettingsPanel_->visible();
    closePanels();
    if (!opens) return;
    lotSettingsPanel_->setVisible(true);
    btnLot_->setSelected(true);
    // The manoeuvring space can move the far wall up to the header. It stays in sight there, and lets presses through.
    addChildAt(gameSession_.topWall(), 0);
    // Going to 0 after the wall, the header pushes the wall up to 1, so the wall is drawn over the
    // header and both lie behind the rest of the menu.
    addChildAt(header_, 0);
}

void GameUI::closeTruckSettingsPanel() {
    truckSettingsPanel_->setVisible(false);
    btnTruck_->setSelected(false);
}

void GameUI::closeLotSettingsPanel() {
    lotSettingsPanel_->setVisible(false);
    btnLot_->setSelected(false);
    // Takes the wall out of this menu and back into the scene. The index decides what the wall is
    // drawn over there, so the constant has to follow any change in the order of the scene's
    // children.
    gameSession_.addChildAt(gameSession_.topWall(), TOP_WALL_INDEX);
}

void GameUI::closePanels() {
    closeLotSettingsPanel();
    closeTruckSettingsPanel();
}

void GameUI::onPressInfo() {
    closePanels();
    dispatch(framework::MenuEvent(framework::MenuEvent::PRESSED_INFO, false));
}

void GameUI::onPressReset() {
    // The same button ends a replay or, when none is playing, switches between setup and driving.
    recordingIsPlaying_ ? gameSession_.quitReplay() : gameStateController_.toggleState();
}

void GameUI::onPressAndroidBackButton(KeyEvent& event) {
    if (event.keyCode != keys::BACK) return;
    // The key is consumed only when there is something to leave, a drive or an open panel.
    // Otherwise it goes on to whoever else listens for it.
    if (gameStateController_.state() == GameState::DRIVING) {
        event.consume();
        gameStateController_.toggleState();
    } else if (truckSettingsPanel_->visible() || lotSettingsPanel_->visible()) {
        event.consume(); // the panel closes when the key is released
    }
}

/// During a replay the scene holds the replay's lot and tractor, and the panels the learner's own.
void GameUI::onChangeTractorOrScenario() {
    lblSubtitle_->setText(recordingIsPlaying_
                              ? concat(gameSession_.scenario()->name(), "\n",
                                       removeFirst(gameSession_.tractorProperties().toString(), "*"))
                              : concat(lotSettingsPanel_->lotName(), "\n", truckSettingsPanel_->tractorName()));
    // After the text, because the label's size may have changed with it.
    updateSubtitlePosition(mainStage().stageWidth());
    placePanels();
}

void GameUI::onChangeMaxSpeed(const SettingsChangedEvent& event) {
    truckSettingsPanel_->setMaxSpeed(toInt(event.value));
}

// The collision notice

void GameUI::onHitObstacle() {
    showCollisionNotice(AppConstants::COLLISION_HEADER,
                        recordingIsPlaying_ ? AppConstants::REPLAY_COLLISION_NOTICE : AppConstants::COLLISION_NOTICE);
}

void GameUI::showCollisionNotice(std::string_view header, std::string_view body) {
    floatingText_ = addNoticeLine(header, 34);
    floatingText2_ = addNoticeLine(body, 28);
    placeCollisionNotice();
    // Before the rig has been stopped: nothing here may throw.
    if (hasVibrator_) vibratorSucceeds([] { host().device.vibrate(VIBRATION_MS); });
}

std::shared_ptr<framework::FloatingText> GameUI::addNoticeLine(std::string_view text, int fontSize) {
    constexpr double MIN_SCALE = 0.4, MAX_SCALE = 1, SCALE_SPEED = 0.006, FADE_SPEED = 0.012;
    constexpr int FRAMES_TO_STAND = 930;
    auto line =
        std::make_shared<framework::FloatingText>(AppConstants::RESET_BUTTON_RED_COLOR, AppConstants::UI_FONT, fontSize,
                                                  MIN_SCALE, MAX_SCALE, SCALE_SPEED, FADE_SPEED, FRAMES_TO_STAND);
    line->setText(std::string(text));
    // Taking the panel's own index pushes the panel up by one. With the panel at 6, the header
    // line goes to 6 and the panel to 7, then the body line to 7 and the panel to 8. Both lines
    // thus stay under the panel, with the body over the header.
    addChildAt(line, childIndex(*truckSettingsPanel_));
    line->destoyOnFinish = true;
    line->animate(&animationClock());
    return line;
}

void GameUI::removeFloatingText() {
    // showCollisionNotice sets both pointers together, so the first answers for the second. Before
    // any collision there is nothing to remove.
    if (!floatingText_) return;
    floatingText_->destroy();
    floatingText2_->destroy();
}

} // namespace quillane::app
