/*
 * Rewrites its text from the frames left in the replay each time the clock calls it, and keeps the
 * last text when no replay is loaded.
 */
#include "app/ui/controls/replay_timer_label.h"

#include "app/game_session.h"
#include "framework/util/time_utils.h"
#include "shared/theme/style_names.h"

namespace quillane::app {

ReplayTimerLabel::ReplayTimerLabel(const GameSession& gameSession) : gameSession_(gameSession) {
    setStyleName(shared::StyleNames::STYLE_NAME_RED_LABEL);
}

void ReplayTimerLabel::advanceFrame(double) {
    if (gameSession_.replayState() == ReplayState::NONE) return;
    // A count below zero reads as no time left.
    const int framesLeft = std::max(0, gameSession_.replayFramesLeft());
    setText(framework::TimeUtils::getMMSSStringFromFrames(framesLeft, AppConstants::FRAMERATE));
}

} // namespace quillane::app
