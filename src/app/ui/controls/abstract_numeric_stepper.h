// A number between two bounds that moves in steps. Every change of it sends Event::CHANGE.
#pragma once

#include "platform/kit/layout_group.h"

namespace quillane::app {

class AbstractNumericStepper : public kit::LayoutGroup {
public:
    /// The starting value is not checked against the bounds.
    explicit AbstractNumericStepper(double startingValue = 0, double min = 0, double max = 100, double step = 1);

    /// A bound pushes the other bound and the value ahead of it.
    double min() const { return min_; }
    double max() const { return max_; }
    void setMin(double min);
    void setMax(double max);

    double value() const { return value_; }
    /// A value that differs from the present one is announced even if the bounds bring it back to that.
    virtual void setValue(double value);

    void incrementOneTick() { setValue(std::min(max_, value_ + increment)); }
    void decrementOneTick() { setValue(std::max(min_, value_ - increment)); }

    double increment;
    bool bubbleEvents = true;
    /// Whether a value outside the bounds is a RangeError rather than brought within them.
    bool throwRangeErrors = false;

private:
    double value_;
    double min_;
    double max_;
};

} // namespace quillane::app
