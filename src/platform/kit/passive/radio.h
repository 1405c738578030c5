// A radio button: a toggle button whose icon shows the selection, and that a press does not flip.
#pragma once

#include "platform/kit/style_provider.h"
#include "platform/kit/toggle_button.h"

namespace quillane::kit {

class Radio : public ToggleButton {
public:
    explicit Radio(std::string label = {}) : ToggleButton(std::move(label)) { setToggle(false); }

protected:
    void applyStyles() override { styleProvider<Radio>().apply(*this); }
};

} // namespace quillane::kit
