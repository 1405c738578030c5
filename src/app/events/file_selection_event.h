// Carries the file that was chosen in the file browser.
#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/file_system.h"

namespace quillane::app {

struct FileSelectionEvent : Event {
    static constexpr EventType<FileSelectionEvent> SELECTED_FILE{"selectedFile"};

    FileSelectionEvent(const EventType<FileSelectionEvent>& type, FileEntry chosen, bool bubbles = false)
        : Event(type, bubbles), file(std::move(chosen)) {}

    FileEntry file;
};

} // namespace quillane::app
