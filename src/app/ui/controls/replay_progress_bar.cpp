/*
 * Puts itself on the animation clock when made and updates its value on each tick, until leaving
 * the stage takes it off.
 */
#include "app/ui/controls/replay_progress_bar.h"

#include "app/frame_rank.h"
#include "app/game_session.h"
#include "platform/display/engine.h"

namespace quillane::app {

ReplayProgressBar::ReplayProgressBar(const GameSession& gameSession) : gameSession_(gameSession) {
    setMaximum(gameSession.replayFramesTotal());
    animationClock().add(this, FrameRank::REPLAY_PROGRESS);
    listen(Event::REMOVED_FROM_STAGE, this, [this] { animationClock().remove(this); });
}

void ReplayProgressBar::advanceFrame(double) {
    // With 600 frames in all and 450 left, the bar stands at 150.
    setValue(maximum() - gameSession_.replayFramesLeft());
}

} // namespace quillane::app
