/*
 * Keeps a log as three parallel lists, which addAction extends together and getAction reads at one
 * index. While the recording runs, the animation clock drives the frame count that stamps each
 * entry.
 */
#include "app/recording/vehicle_recording.h"

#include "app/frame_rank.h"
#include "platform/display/engine.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

VehicleRecording::VehicleRecording(std::shared_ptr<const VehicleProperties> vehicleProperties)
    : vehicleProperties_(std::move(vehicleProperties)) {}

std::shared_ptr<VehicleRecording> VehicleRecording::parseRecording(const SerializableRecording& saved) {
    // Must come first, since the lines below dereference these members unchecked.
    if (!saved.vehicleProperties || !saved.hasWholeLog()) throw FormatError("Error: The replay is incomplete");
    auto recording = std::make_shared<VehicleRecording>(std::make_shared<VehicleProperties>(*saved.vehicleProperties));
    recording->actions_ = *saved.actions;
    recording->values_ = *saved.values;
    recording->frameTimes_ = *saved.frameTimes;
    return recording;
}

void VehicleRecording::startRecording() {
    trace("Start recording!");
    animationClock().add(this, FrameRank::RECORDING);
    isRecording_ = true;
}

void VehicleRecording::stopRecording() {
    trace("Stop recording!");
    animationClock().remove(this);
    isRecording_ = false;
}

void VehicleRecording::addAction(RecordableVehicleAction action, double value) {
    if (!isRecording_) return;
    actions_.push_back(action);
    values_.push_back(value);
    // Logging doesn't advance the count, so two actions after 3 frames are both stamped 3, and
    // only their order in the lists tells them apart.
    frameTimes_.push_back(numFramesElapsed_);
}

std::optional<RecordedAction> VehicleRecording::getAction(int index) const {
    // Compared as int, so -1 is turned away here and not converted to a huge unsigned index; with
    // 2 entries, 0 and 1 pass.
    if (index < 0 || index >= actionCount()) return std::nullopt;
    return RecordedAction{.action = actions_[index], .value = values_[index], .frame = frameTimes_[index]};
}

SerializableRecording VehicleRecording::serialize() const {
    SerializableRecording record;
    record.init(actions_, values_, frameTimes_, *vehicleProperties_);
    return record;
}

} // namespace quillane::app
