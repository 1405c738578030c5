// What the controls of this folder share. They measure and draw themselves from what a theme sets, and nothing that
// the user does changes their value.
#pragma once

#include "platform/kit/control.h"

namespace quillane::kit {

inline void setChildrenEnabled(const Sprite& holder, bool enabled) {
    for (const auto& child : holder.children()) {
        if (auto* control = dynamic_cast<Control*>(child.get())) control->setEnabled(enabled);
    }
}

} // namespace quillane::kit
