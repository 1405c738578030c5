// A setting that the driving controls or a settings panel reports to the game screen.
#pragma once

#include <string>

#include "platform/runtime/event.h"
#include "platform/runtime/number.h"

namespace quillane::app {

struct SettingsChangedEvent final : Event {
    /// `value` is the top speed's step, 1 to 9.
    static constexpr EventType<SettingsChangedEvent> TOP_SPEED{"topSpeed"};
    /// `text` is the name of the tractor or the lot.
    static constexpr EventType<SettingsChangedEvent> CHANGED_TRACTOR_OR_SCENARIO{"changedTractorOrScenario"};
    static constexpr EventType<SettingsChangedEvent> SPACE_BETWEEN_TRUCKS{"spaceBetweenTrucks"};
    static constexpr EventType<SettingsChangedEvent> FAR_WALL{"farWall"};

    explicit SettingsChangedEvent(const EventType<SettingsChangedEvent>& type, bool bubbles = false)
        : Event(type, bubbles) {}

    double value = NOT_A_NUMBER;
    std::string text;
};

} // namespace quillane::app
