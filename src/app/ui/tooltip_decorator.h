// Gives any display object a tooltip, which shows while the mouse hovers over it.
#pragma once

#include <string>

#include "platform/display/color.h"
#include "platform/display/display_object.h"

namespace quillane::app {

class TooltipDecorator final {
public:
    static constexpr Color TOOLTIP_BACKGROUND_COLOR = 0xF3F2E0;

    TooltipDecorator() = delete;

    /// Replaces an earlier text. On a device with a touch screen it does nothing.
    static void addTooltip(DisplayObject& object, std::string text);
};

} // namespace quillane::app
