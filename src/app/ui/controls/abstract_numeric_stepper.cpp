/*
 * Keeps a number within two bounds, with every later change of it passing through setValue, which
 * clamps or throws and then sends the event.
 */
#include "app/ui/controls/abstract_numeric_stepper.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

AbstractNumericStepper::AbstractNumericStepper(double startingValue, double min, double max, double step)
    : increment(step), value_(startingValue), min_(std::min(min, max)), max_(max) {}

void AbstractNumericStepper::setMin(double min) {
    // The other bound moves first, so the range is in order when setValue clamps: with 0 to 100, a
    // minimum of 120 makes both bounds and the value 120.
    max_ = std::max(max_, min);
    min_ = min;
    if (value_ < min) setValue(min);
}

void AbstractNumericStepper::setMax(double max) {
    min_ = std::min(min_, max);
    max_ = max;
    if (value_ > max) setValue(max);
}

void AbstractNumericStepper::setValue(double value) {
    if (value == value_) return;
    if (throwRangeErrors && (value < min_ || value > max_)) {
        throw RangeError(concat("Error NS3: Value ", value, " was outside of the range ", min_, " to ", max_));
    }
    value_ = std::clamp(value, min_, max_);
    dispatch(Event::CHANGE, bubbleEvents);
}

} // namespace quillane::app
