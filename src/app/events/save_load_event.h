// What the rows of the replay slot list ask for, and what the slot manager announces.
#pragma once

#include <optional>

#include "app/recording/save_data.h"
#include "platform/runtime/event.h"

namespace quillane::app {

struct SaveLoadEvent final : Event {
    // From the manager
    static constexpr EventType<SaveLoadEvent> SAVED{"saved"};
    static constexpr EventType<SaveLoadEvent> LOADED{"loaded"}; // never sent
    static constexpr EventType<SaveLoadEvent> OPENED_LIST{"openedList"};

    // From a row
    static constexpr EventType<SaveLoadEvent> PRESSED_EDIT{"pressedEdit"};
    static constexpr EventType<SaveLoadEvent> PRESSED_DELETE{"pressedDelete"};
    static constexpr EventType<SaveLoadEvent> PRESSED_IMPORT{"pressedImport"};
    static constexpr EventType<SaveLoadEvent> PRESSED_EXPORT{"pressedExport"};
    static constexpr EventType<SaveLoadEvent> PRESSED_INFO{"pressedInfo"};

    explicit SaveLoadEvent(const EventType<SaveLoadEvent>& type, std::optional<SaveData> slot = {},
                           bool bubbles = false)
        : Event(type, bubbles), saveData(std::move(slot)) {}

    std::optional<SaveData> saveData; // all but OPENED_LIST have one
};

} // namespace quillane::app
