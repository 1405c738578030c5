// One drive as a replay slot or a replay file keeps it: all that is needed to play it again on another device.
// One that was read from a file may lack any member and hold any number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/lot_settings_data.h"
#include "app/recording/recordable_vehicle_action.h"
#include "app/vehicle/tractor_properties.h"
#include "app/vehicle/trailer_properties.h"
#include "app/vehicle/vehicle_properties.h"

namespace quillane::app {

struct SerializableRecording {
    /// Leaves the name, the scale, the start position, the stage and the lot as they are.
    void init(std::vector<RecordableVehicleAction> loggedActions, std::vector<double> loggedValues,
              std::vector<int> loggedFrames, const VehicleProperties& vehicle,
              std::optional<TractorProperties> tractor = {}, std::optional<TrailerProperties> trailer = {});

    bool operator==(const SerializableRecording&) const = default;

    /// Whether the three lists are there and equally long.
    bool hasWholeLog() const {
        return actions && values && frameTimes && values->size() == actions->size() &&
               frameTimes->size() == actions->size();
    }

    std::optional<std::string> name;

    /// The log: the entries at one index are one operation. An action is stored by its name.
    std::optional<std::vector<RecordableVehicleAction>> actions;
    std::optional<std::vector<double>> values;
    std::optional<std::vector<int>> frameTimes;

    /// Both NaN in a record that leaves the scale and the start position to the lot's layout.
    double graphicsScale = NOT_A_NUMBER; // stage pixels in a drawing unit
    double tractorX = NOT_A_NUMBER;
    /// The stage that the drive's lot was laid out on, and the room below a back-in row that the edition's check boxes
    /// took, which is the depth of the dock. In stage pixels; older records lack them.
    std::optional<int> stageWidth, stageHeight, dockHeight;

    std::optional<VehicleProperties> vehicleProperties;
    std::optional<TractorProperties> tractorProperties;
    std::optional<TrailerProperties> trailerProperties;
    std::optional<LotSettingsData> lotSettings;
};

} // namespace quillane::app
