/*
 * Puts a field the user cannot reach between two arrows, whose triggers go to the tick methods of
 * the base class. setValue rounds a number before it is stored and then writes the stored one to
 * the field. setEnabled sets the lasting state, while enableEvents and disableEvents switch only
 * touch and editing within it.
 */
#include "app/ui/controls/numeric_stepper.h"

#include "app/theme/parking_theme.h"
#include "app/ui/controls/atlas_icon.h"
#include "framework/edition.h"
#include "platform/runtime/number.h"
#include "shared/theme/style_names.h"

namespace quillane::app {

namespace {

Size fieldSize() {
    if constexpr (IS_WEB) return {52, 27};
    return {55, ParkingTheme::instance().screenSize() == shared::ScreenSize::LARGE ? 44.0 : 55.0};
}

} // namespace

NumericStepper::NumericStepper() {
    const Size size = fieldSize();
    setLayout(kit::HorizontalLayout{.gap = 8, .verticalAlign = VAlign::MIDDLE});

    lessButton_ = addArrow(true, size);
    field_ = add<kit::TextInput>();
    field_->setText("0");
    field_->setCharacterFilter("0-9.");
    // Untouchable and out of the focus order, the field cannot be typed into even while
    // enableEvents has it editable.
    field_->setTouchable(false);
    field_->setFocusEnabled(false);
    field_->setSize(size.width, size.height);
    moreButton_ = addArrow(false, size);

    lessButton_->listen(Event::TRIGGERED, this, &NumericStepper::decrementOneTick);
    moreButton_->listen(Event::TRIGGERED, this, &NumericStepper::incrementOneTick);
    increment = 0.5;
}

std::shared_ptr<kit::Button> NumericStepper::addArrow(bool pointsLeft, Size fieldSize) {
    auto button = add<kit::Button>();
    const double side = fieldSize.height * byEdition(0.8, 0.5);
    const kit::Skin arrow = atlasIcon("Arrow", side).withSize(side, side);
    button->setIcon(pointsLeft ? arrow.mirrored() : arrow);
    if constexpr (IS_WEB) {
        button->addStyleName(shared::StyleNames::STYLE_NAME_EMPTY_BUTTON);
        button->setSize(30, fieldSize.height);
    } else {
        button->setSize(fieldSize.width, fieldSize.height - 2);
    }
    return button;
}

void NumericStepper::setValue(double value) {
    // 2.25 * 10 + 0.5 = 23 gives 2.3, and -2.25 gives -22 and so -2.2: halves go up, not away from
    // zero.
    AbstractNumericStepper::setValue(std::floor(value * 10 + 0.5) / 10);
    // Read back from the base class, so that the field shows what was stored and not what was
    // asked for.
    field_->setText(formatNumber(this->value()));
}

void NumericStepper::enableEvents() {
    if (!isEnabled()) return;
    field_->setEditable(true);
    setTouchable(true);
}

void NumericStepper::disableEvents() {
    field_->setEditable(false);
    setTouchable(false);
}

void NumericStepper::setEnabled(bool enabled) {
    // Stored first, because enableEvents returns at once while isEnabled() is still false.
    AbstractNumericStepper::setEnabled(enabled);
    enabled ? enableEvents() : disableEvents();
    for (const auto& arrow : {lessButton_, moreButton_}) {
        arrow->setAlpha(enabled ? 1 : 0.5);
        arrow->setFocusEnabled(enabled); // or Tab and the space bar would get round the lock
    }
}

} // namespace quillane::app
