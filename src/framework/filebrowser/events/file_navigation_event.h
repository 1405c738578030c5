// An event about a move between folders. FileBrowser itself sends a plain one of the same name.
#pragma once

#include <string>

#include "platform/runtime/event.h"
#include "platform/runtime/strings.h"

namespace quillane::framework {

struct FileNavigationEvent : Event {
    static constexpr EventType<FileNavigationEvent> DIRECTORY_CHANGED{"directoryChanged"};

    explicit FileNavigationEvent(const EventType<FileNavigationEvent>& type, bool bubbles = false,
                                 bool isCancelable = false)
        : Event(type, bubbles), cancelable(isCancelable) {}

    /// As it was before it was sent.
    FileNavigationEvent clone() const {
        return FileNavigationEvent(static_cast<const EventType<FileNavigationEvent>&>(type()), bubbles(), cancelable);
    }

    std::string toString() const {
        const auto text = [](bool flag) { return flag ? "true" : "false"; };
        return concat("[FileNavigationEvent type=\"", type().name, "\" bubbles=", text(bubbles()),
                      " cancelable=", text(cancelable),
                      " eventPhase=", currentTarget() == target() ? "atTarget" : "bubbling", "]");
    }

    bool cancelable;
};

} // namespace quillane::framework
