// The game screen: the controls that lie over the driving scene, at the same origin. It shows one of three views:
//
//   setup    the header with its panels and the list of replays, while the state is SETUP and no replay is loaded;
//   driving  Reset and Save Replay, while the state is DRIVING;
//   replay   rewind, stop, pause and the progress, from the start of a replay until it is closed.
//
// It sends MenuEvent::PRESSED_INFO, and the truck panel's MenuEvent::PRESSED_SETTINGS bubbles through it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/events/settings_changed_event.h"
#include "app/game_state_controller.h"
#include "app/shown_view.h"
#include "app/ui/input/replay_keyboard_controller.h"
#include "framework/ui/menu.h"
#include "platform/kit/header.h"
#include "platform/kit/label.h"
#include "platform/kit/layout_group.h"
#include "platform/kit/toggle_button.h"

namespace quillane::framework {
class FloatingText;
} // namespace quillane::framework

namespace quillane::app {

class GameSession;
class LotSettingsPanel;
class RecordingSaveLoadManager;
class ReplayProgressBar;
class TruckSettingsPanel;
class VehicleCollection;
class VehicleController;

class GameUI final : public framework::Menu, public IToggleableGameState {
public:
    static constexpr int BAR_LENGTH = 100;
    static constexpr int VIBRATION_MS = 100;

    /// Registers its slot manager, itself and its two panels, in that order, with the game-state controller.
    GameUI(GameSession& gameSession, GameStateController& gameStateController, VehicleCollection& vehicleCollection,
           VehicleController& vehicleController);

    /// Also brings the panels up to date. The first time, that gives the scene its lot.
    void show() override;
    void enableEvents() override;
    void disableEvents() override;

    /// Passes the size on to the scene.
    void updateSize(int stageWidth, int stageHeight) override;
    /// In the web edition Reset follows the subtitle.
    void updateSubtitlePosition(int stageWidth);

    void setState(GameState state) override;
    void onReplayStarted();

    /// Whether a replay is shown, or a dialog whose answer is still to be carried out.
    bool isBusy() const;
    /// What of the setup view is open, so that a fresh start can open it again.
    ShownView shownView() const;
    void comeBack(ShownView view);

private:
    // Making and placing the controls: game_ui_layout.cpp
    template <class Button>
    std::shared_ptr<Button> addButton(std::string label, std::string_view styleName = {});
    std::shared_ptr<kit::ToggleButton> addHeaderButton(std::string label, void (GameUI::*onPress)());
    void makeButtons();
    void makeReplayButtons();
    void makeHeader();
    void makeSubtitle();
    void makePanels(VehicleCollection& vehicleCollection);
    void placeHeader(int stageWidth);
    void placeReplayControls(int stageWidth);
    void placeDrivingButtons(int stageWidth, int stageHeight);
    void placePanels();
    void placeCollisionNotice();
    Rect placeNoticeLines();

    // The setup and driving views
    void onAdded();
    void setEventsEnabled(bool enabled);
    void changeToDrivingView();
    void changeToSetupView();
    void onPressTruckSetup();
    void onPressLotSetup();
    void closeTruckSettingsPanel();
    void closeLotSettingsPanel();
    void closePanels();
    void onPressInfo();
    void onPressReset();
    void onPressAndroidBackButton(KeyEvent& event);
    void onSavedRecording() { gameStateController_.toggleState(); }
    void onChangeTractorOrScenario();
    void onChangeMaxSpeed(const SettingsChangedEvent& event);

    // The collision notice
    void onHitObstacle();
    void showCollisionNotice(std::string_view header, std::string_view body);
    std::shared_ptr<framework::FloatingText> addNoticeLine(std::string_view text, int fontSize);
    void removeFloatingText();

    // The replay view: game_ui_replay.cpp
    void onPressPauseReplay();
    void onPressStopReplay();
    void onPressRewindReplay();
    void onReplayRewound();
    void onCloseReplay();
    void setReplayShown(bool shown);
    void showReplayState();

    GameSession& gameSession_;
    GameStateController& gameStateController_;
    VehicleController& vehicleController_;
    ReplayKeyboardController replayKeyboardController_;

    std::shared_ptr<kit::Header> header_;
    std::shared_ptr<kit::Label> lblSubtitle_;
    std::shared_ptr<kit::ToggleButton> btnTruck_, btnLot_, btnInfo_, btnReplays_, btnReset_;
    std::shared_ptr<kit::Button> btnSaveReplay_;
    std::shared_ptr<kit::Button> btnExportReplay_, btnImportReplay_; // never shown: the rows of the list have their own
    std::shared_ptr<TruckSettingsPanel> truckSettingsPanel_;
    std::shared_ptr<LotSettingsPanel> lotSettingsPanel_;
    std::shared_ptr<RecordingSaveLoadManager> saveLoadManager_;
    std::shared_ptr<framework::FloatingText> floatingText_, floatingText2_; // the lines of the latest notice
    bool hasVibrator_ = false;                                              // asked once, in the mobile edition

    std::shared_ptr<kit::LayoutGroup> lgReplayButtons_;
    std::shared_ptr<kit::Button> btnRewindReplay_, btnStopReplay_;
    std::shared_ptr<kit::ToggleButton> btnPauseReplay_;
    std::shared_ptr<ReplayProgressBar> pbReplayProgress_; // null outside the replay view
    bool recordingIsPlaying_ = false;                     // in the replay view, even when paused or finished
};

} // namespace quillane::app
