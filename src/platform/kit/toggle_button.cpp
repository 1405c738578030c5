/*
 * Holds a button's selection and reports real changes.
 */
#include "platform/kit/toggle_button.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

void ToggleButton::setSelected(bool selected) {
    if (update(isSelected_, selected)) dispatch(Event::CHANGE);
}

// Listeners to the press see the old selection, and their setToggle already counts.
void ToggleButton::trigger() {
    Button::trigger();
    if (isToggle_) setSelected(!isSelected_);
}

void ToggleButton::applyStyles() {
    styleProvider<ToggleButton>().apply(*this);
}

} // namespace quillane::kit
