// One replay slot, as the store lists it. It is cheap to copy: the recording is shared and never changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/recording/serializable_recording.h"

namespace quillane::app {

class SaveData final {
public:
    static constexpr std::string_view USER_SAVE = "userSave";
    static constexpr std::string_view EMPTY_SAVE = "emptySave";
    static constexpr std::string_view PRESET = "preset";

    /// The slot's recording takes the slot's name; one of another name is copied for that. Throws an ArgumentError
    /// for a type that is not one of the three.
    SaveData(std::optional<std::string> slotName, std::string_view slotType,
             std::shared_ptr<const SerializableRecording> recording, int slotIndex);

    /// Null in an empty slot.
    const std::shared_ptr<const SerializableRecording>& recording() const { return recording_; }
    std::string toString() const { return name.value_or(""); }

    std::string type;
    std::optional<std::string> name; // a later change does not reach the recording
    int saveIndex;

private:
    std::shared_ptr<const SerializableRecording> recording_;
};

} // namespace quillane::app
