// A button that stays selected. A press is first reported with Event::TRIGGERED and then flips the selection. Every
// change of the selection, by code too, sends Event::CHANGE.
#pragma once

#include "platform/kit/button.h"

namespace quillane::kit {

class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const override { return isSelected_; }
    void setSelected(bool selected);

    /// With false a press leaves the selection alone, for an owner that decides it.
    void setToggle(bool flips) { isToggle_ = flips; }

protected:
    void trigger() override;
    void applyStyles() override;

private:
    bool isSelected_ = false;
    bool isToggle_ = true;
};

} // namespace quillane::kit
