// The game screen's replay view. The game state stays SETUP throughout.
#include "app/ui/game_ui.h"

#include "app/game_session.h"
#include "app/ui/controls/replay_progress_bar.h"
#include "app/ui/input/vehicle_controller.h"
#include "platform/display/engine.h"

namespace quillane::app {

namespace {

constexpr double DIMMED_ALPHA = 0.5;

} // namespace

// showReplayState() runs last, so it has the final say on whether Reset is visible, whatever the
// earlier steps did.
void GameUI::onReplayStarted() {
    changeToDrivingView();
    setReplayShown(true);
    showReplayState();
}

void GameUI::onCloseReplay() {
    changeToSetupView();
    setReplayShown(false);
}

// Handles both entering and leaving the view. Listeners, keys and driving controls switch
// together, so the driving controls are enabled only outside a replay.
void GameUI::setReplayShown(bool shown) {
    recordingIsPlaying_ = shown;
    gameSession_.listenIf(shown, RecordingEvent::PLAYBACK_FINISHED, this, &GameUI::showReplayState);
    gameSession_.listenIf(shown, RecordingEvent::PLAYBACK_REWOUND, this, &GameUI::onReplayRewound);
    gameSession_.listenIf(shown, RecordingEvent::CLOSED_RECORDING, this, &GameUI::onCloseReplay);
    shown ? replayKeyboardController_.enableEvents() : replayKeyboardController_.disableEvents();

    vehicleController_.setEnabled(!shown);
    shown ? vehicleController_.hide(true) : vehicleController_.show();

    removeFloatingText();
    lgReplayButtons_->setVisible(shown);
    // A bar left from an earlier replay is taken off first, so two never overlap.
    if (pbReplayProgress_) pbReplayProgress_->removeFromParent(true);
    pbReplayProgress_ = shown ? add<ReplayProgressBar>(gameSession_) : nullptr;
    onChangeTractorOrScenario();
    // Must follow the change of bar: the subtitle is placed below the bar if there is one,
    // otherwise below the header.
    placeReplayControls(mainStage().stageWidth());
}

/// The buttons keep no state of their own, so that a key and a button cannot put them out of step with the replay.
void GameUI::showReplayState() {
    const ReplayState state = gameSession_.replayState();
    const bool isFinished = state == ReplayState::FINISHED;
    btnPauseReplay_->setSelected(state == ReplayState::PAUSED);
    btnPauseReplay_->setAlpha(isFinished ? DIMMED_ALPHA : 1);
    btnPauseReplay_->setTouchable(!isFinished);
    btnReset_->setVisible(IS_WEB && isFinished);
    // Comes after Reset's visibility is set, because the notice moves below visible controls only.
    placeCollisionNotice();
}

void GameUI::onPressPauseReplay() {
    // Any state but PAUSED leads to a pause; a finished replay cannot get here, since its button
    // takes no touches.
    gameSession_.replayState() == ReplayState::PAUSED ? gameSession_.resumeReplay() : gameSession_.pauseReplay();
    showReplayState();
}

void GameUI::onPressStopReplay() {
    // The view itself changes back only when CLOSED_RECORDING reaches onCloseReplay().
    gameSession_.quitReplay();
}

void GameUI::onPressRewindReplay() {
    gameSession_.restartReplay();
}

void GameUI::onReplayRewound() {
    removeFloatingText();
    showReplayState();
}

} // namespace quillane::app
