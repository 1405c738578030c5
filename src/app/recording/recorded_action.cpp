/*
 * Converts entries between the enumerated operation and its stored name, through `getAction` and
 * `toString`.
 */
#include "app/recording/recorded_action.h"

#include <utility>

namespace quillane::app {

RecordedAction RecordedAction::parse(const SerializableRecordedAction& stored) {
    return {.action = getAction(stored.action.value_or("")), .value = stored.value, .frame = stored.frame};
}

SerializableRecordedAction::SerializableRecordedAction(std::optional<std::string> name, double withValue, int atFrame)
    : frame(name ? atFrame : 0), value(name ? withValue : 0), action(std::move(name)) {}

SerializableRecordedAction SerializableRecordedAction::parse(const RecordedAction& entry) {
    return SerializableRecordedAction(std::string(toString(entry.action)), entry.value, entry.frame);
}

} // namespace quillane::app
