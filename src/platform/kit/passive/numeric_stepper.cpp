/*
 * Builds a row or column of two buttons around a field that cannot be edited. The constructor sets
 * the text and style names, while labels and direction wait for commit(), as they come from the
 * look.
 */
#include "platform/kit/passive/numeric_stepper.h"

#include "platform/kit/passive/parts.h"
#include "platform/kit/style_provider.h"
#include "platform/kit/text_input.h"

namespace quillane::kit {

NumericStepper::NumericStepper(double value) {
    const auto field = std::make_shared<TextInput>();
    field->setText(formatNumber(value));
    field->setEditable(false);
    field->setStyleName(TEXT_INPUT_STYLE_NAME);
    // The member initializers have already added decrement at 0 and increment at 1, so index 1
    // puts the field between them.
    addChildAt(field, 1);
    decrement_->setStyleName(DECREMENT_BUTTON_STYLE_NAME);
    increment_->setStyleName(INCREMENT_BUTTON_STYLE_NAME);
}

void NumericStepper::applyStyles() {
    styleProvider<NumericStepper>().apply(*this);
}

void NumericStepper::commit() {
    decrement_->setLabel(look_.decrementLabel);
    increment_->setLabel(look_.incrementLabel);
    setChildrenEnabled(*this, isEnabled());
    if (look_.direction == Direction::HORIZONTAL) {
        setLayout(HorizontalLayout{.verticalAlign = VAlign::MIDDLE});
    } else {
        setLayout(VerticalLayout{.horizontalAlign = HAlign::CENTER});
    }
}

} // namespace quillane::kit
