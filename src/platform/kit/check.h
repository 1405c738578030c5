// A check box: a toggle button whose icon shows the selection. Without a label it is as large as that icon.
#pragma once

#include "platform/kit/style_provider.h"
#include "platform/kit/toggle_button.h"

namespace quillane::kit {

class Check : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

protected:
    void applyStyles() override { styleProvider<Check>().apply(*this); }
};

} // namespace quillane::kit
