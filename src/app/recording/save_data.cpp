/*
 * Builds a slot whose type is one of the three known ones and whose recording bears the slot's
 * name.
 */
#include "app/recording/save_data.h"

#include <utility>

#include "platform/runtime/errors.h"

namespace quillane::app {

SaveData::SaveData(std::optional<std::string> slotName, std::string_view slotType,
                   std::shared_ptr<const SerializableRecording> recording, int slotIndex)
    : type(slotType), name(std::move(slotName)), saveIndex(slotIndex), recording_(std::move(recording)) {
    if (type != USER_SAVE && type != EMPTY_SAVE && type != PRESET) throw ArgumentError("Error: Invalid save type");
    if (recording_ && recording_->name != name) {
        // Other holders may share the recording, so the new name goes into a copy and theirs
        // stays.
        auto renamed = std::make_shared<SerializableRecording>(*recording_);
        renamed->name = name;
        recording_ = std::move(renamed);
    }
}

} // namespace quillane::app
