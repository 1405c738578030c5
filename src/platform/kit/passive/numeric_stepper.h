// A number in a field between a decrement and an increment button.
#pragma once

#include <memory>
#include <string>

#include "platform/kit/button.h"
#include "platform/kit/layout_group.h"

namespace quillane::kit {

class NumericStepper : public LayoutGroup {
public:
    static constexpr std::string_view DECREMENT_BUTTON_STYLE_NAME = "numeric-stepper-decrement-button";
    static constexpr std::string_view INCREMENT_BUTTON_STYLE_NAME = "numeric-stepper-increment-button";
    static constexpr std::string_view TEXT_INPUT_STYLE_NAME = "numeric-stepper-text-input";

    struct Look {
        Direction direction = Direction::HORIZONTAL; // in which the decrement button, the field and the other follow
        std::string decrementLabel = "-";
        std::string incrementLabel = "+";
    };

    explicit NumericStepper(double value = 0);

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

protected:
    void applyStyles() override;
    void commit() override;

private:
    Look look_;
    std::shared_ptr<Button> decrement_ = add<Button>();
    std::shared_ptr<Button> increment_ = add<Button>();
};

} // namespace quillane::kit
