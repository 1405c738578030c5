// One attempt's log of control operations, each stamped with the number of frames for which the recording had run.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/recording/recorded_action.h"
#include "app/recording/serializable_recording.h"
#include "platform/display/animator.h"

namespace quillane::app {

class VehicleRecording final : public EventDispatcher, public IAnimatable {
public:
    /// Empty and stopped.
    explicit VehicleRecording(std::shared_ptr<const VehicleProperties> vehicleProperties);

    /// The log of a stored record, to be played. Throws a FormatError if the driving properties or a list is missing,
    /// or if the lists differ in length.
    static std::shared_ptr<VehicleRecording> parseRecording(const SerializableRecording& saved);

    /// Starting again goes on from the same frame.
    void startRecording();
    void stopRecording();
    bool isRecording() const { return isRecording_; }

    /// Dropped unless the recording runs.
    void addAction(RecordableVehicleAction action, double value = 0);
    void advanceFrame(double) override { ++numFramesElapsed_; }

    /// None past the end.
    std::optional<RecordedAction> getAction(int index) const;
    int actionCount() const { return static_cast<int>(actions_.size()); }
    /// -1 without entries.
    int frameOfLastAction() const { return frameTimes_.empty() ? -1 : frameTimes_.back(); }

    const VehicleProperties& vehicleProperties() const { return *vehicleProperties_; }

    /// The log and the driving properties as they are now. The rig and the lot are left to the caller.
    SerializableRecording serialize() const;

    std::optional<std::string> name;

private:
    std::shared_ptr<const VehicleProperties> vehicleProperties_;
    std::vector<RecordableVehicleAction> actions_;
    std::vector<double> values_;
    std::vector<int> frameTimes_;
    int numFramesElapsed_ = 0;
    bool isRecording_ = false;
};

} // namespace quillane::app
