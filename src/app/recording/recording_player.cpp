/*
 * While playing, the animation clock calls `advanceFrame`, which counts frames and hands the
 * entries that are due to the vehicle through `executeAction`. The frame count and the entry index
 * belong together, so `reset` returns both to 0.
 */
#include "app/recording/recording_player.h"

#include "app/frame_rank.h"
#include "platform/display/engine.h"

namespace quillane::app {

void RecordingPlayer::play() {
    animationClock().add(this, FrameRank::REPLAY_PLAYER);
    isPlaying_ = true;
    vehicle_.enableEvents();
}

void RecordingPlayer::stop() {
    animationClock().remove(this);
    isPlaying_ = false;
    vehicle_.disableEvents();
}

void RecordingPlayer::reset() {
    numFramesElapsed_ = 0;
    actionIndex_ = 0;
}

void RecordingPlayer::advanceFrame(double) {
    ++numFramesElapsed_;
    for (; const auto entry = recording_->getAction(actionIndex_); ++actionIndex_) {
        // Entries of one frame run in one call. With frames 1, 1 and 4, the first call runs two
        // entries and the fourth call the last.
        if (entry->frame > numFramesElapsed_) return;
        executeAction(*entry);
    }
    // Stops before it tells the listeners, so that one that calls `play` again is not stopped
    // afterwards.
    stop();
    dispatch(Event::COMPLETE);
}

void RecordingPlayer::executeAction(const RecordedAction& entry) {
    using Action = RecordableVehicleAction;
    const double value = entry.value;
    switch (entry.action) {
        case Action::ACCELERATE: return vehicle_.accelerate(value);
        case Action::DECELERATE: return vehicle_.decelerate();
        case Action::REVERSE: return vehicle_.reverse(value);
        case Action::SPEED_PERCENTAGE: return vehicle_.setSpeedPercentage(value);
        case Action::CENTER_WHEELS: return vehicle_.centerWheels();
        case Action::TURN: return vehicle_.turn(value);
        case Action::REDUCE_TURN: return vehicle_.reduceTurn();
        case Action::TURN_TOWARDS: return vehicle_.turnTowards(value);
        case Action::TURN_PERCENTAGE: return vehicle_.setTurnPercentage(value);
        case Action::MAX_SPEED: return vehicle_.vehicleProperties().setMaxSpeed(value);
        case Action::CURRENT_SPEED:
            // The limit is the top speed at this point of the replay. At 5, an entry of -5 is
            // applied and one of -6 is skipped, as is NaN.
            if (std::abs(value) <= vehicle_.vehicleProperties().maxSpeed()) vehicle_.setCurrentSpeed(value);
            return;
    }
}

} // namespace quillane::app
