// A number with one decimal between a less arrow and a more arrow. It starts at 0, between 0 and 100, in steps of 0.5.
// The field only shows the value.
#pragma once

#include <memory>

#include "app/ui/controls/abstract_numeric_stepper.h"
#include "platform/kit/button.h"
#include "platform/kit/text_input.h"

namespace quillane::app {

class NumericStepper final : public AbstractNumericStepper {
public:
    NumericStepper();

    /// Rounds to one decimal, halves upward.
    void setValue(double value) override;

    /// Whether the stepper takes touches. A disabled one cannot be made to.
    void enableEvents();
    void disableEvents();

    /// Enabling also enables the events; disabling dims the arrows and leaves the field as it is.
    void setEnabled(bool enabled) override;

private:
    std::shared_ptr<kit::Button> addArrow(bool pointsLeft, Size fieldSize);

    std::shared_ptr<kit::Button> lessButton_;
    std::shared_ptr<kit::Button> moreButton_;
    std::shared_ptr<kit::TextInput> field_;
};

} // namespace quillane::app
