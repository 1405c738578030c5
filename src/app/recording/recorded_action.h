// One entry of a recording: a control operation, its value and the frame in which it was logged.
#pragma once

#include <optional>
#include <string>

#include "app/recording/recordable_vehicle_action.h"

namespace quillane::app {

struct SerializableRecordedAction;

struct RecordedAction {
    /// Throws an Error if the entry names no operation.
    static RecordedAction parse(const SerializableRecordedAction& stored);

    bool operator==(const RecordedAction&) const = default;

    RecordableVehicleAction action{};
    double value = 0;
    int frame = 0;
};

/// An entry with its operation given by name.
struct SerializableRecordedAction {
    /// Without a name, the value and the frame are not taken either.
    explicit SerializableRecordedAction(std::optional<std::string> name = {}, double withValue = 0, int atFrame = 0);

    static SerializableRecordedAction parse(const RecordedAction& entry);

    int frame;
    double value;
    std::optional<std::string> action;
};

} // namespace quillane::app
