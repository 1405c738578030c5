// Drives the tractor from a recording, by handing each entry to the operation that logged it when its frame has come.
// It sends Event::COMPLETE, and stops, in the frame of the last entry.
#pragma once

#include <memory>

#include "app/recording/vehicle_recording.h"
#include "app/vehicle/tractor.h"

namespace quillane::app {

class RecordingPlayer final : public EventDispatcher, public IAnimatable {
public:
    RecordingPlayer(std::shared_ptr<const VehicleRecording> recording, Tractor& vehicle)
        : recording_(std::move(recording)), vehicle_(vehicle) {}

    /// The vehicle joins and leaves the clock with the player.
    void play();
    void stop();
    /// Goes back to the first entry, and leaves the vehicle where it is.
    void reset();

    void advanceFrame(double seconds) override;
    /// Skips an entry that its operation refuses.
    void executeAction(const RecordedAction& entry);

    bool isPlaying() const { return isPlaying_; }
    int framesLeft() const { return length() - numFramesElapsed_; }
    /// In frames; -1 for an empty recording.
    int length() const { return recording_->frameOfLastAction(); }

private:
    std::shared_ptr<const VehicleRecording> recording_;
    Tractor& vehicle_;
    int numFramesElapsed_ = 0;
    int actionIndex_ = 0; // of the next entry
    bool isPlaying_ = false;
};

} // namespace quillane::app
