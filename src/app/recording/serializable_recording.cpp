/*
 * Fills a record with a drive's log and its vehicle's properties, taking the lists over without
 * comparing their lengths.
 */
#include "app/recording/serializable_recording.h"

#include <utility>

namespace quillane::app {

void SerializableRecording::init(std::vector<RecordableVehicleAction> loggedActions, std::vector<double> loggedValues,
                                 std::vector<int> loggedFrames, const VehicleProperties& vehicle,
                                 std::optional<TractorProperties> tractor, std::optional<TrailerProperties> trailer) {
    // A trailer or tractor that is left out clears one from an earlier call.
    trailerProperties = trailer;
    tractorProperties = std::move(tractor);
    vehicleProperties = vehicle;
    actions = std::move(loggedActions);
    values = std::move(loggedValues);
    frameTimes = std::move(loggedFrames);
}

} // namespace quillane::app
