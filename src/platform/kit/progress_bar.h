// A bar that fills from the left, or from the bottom, as its value goes from the minimum to the maximum (at first 0
// to 1). A new value is only painted: nothing is measured or allocated.
#pragma once

#include "platform/kit/control.h"
#include "platform/kit/skin.h"
#include "platform/kit/state_value_selector.h"
#include "platform/kit/value_range.h"

namespace quillane::kit {

class ProgressBar : public Control {
public:
    struct Look {
        StateValueSelector<Skin> backgrounds; // normal and disabled; they give the bar its natural size
        StateValueSelector<Skin> fills;       // at its natural length when the bar is empty
        Insets padding;
    };

    explicit ProgressBar(Direction direction = Direction::HORIZONTAL);

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }
    Direction direction() const { return direction_; }

    double minimum() const { return range_.minimum; }
    double maximum() const { return range_.maximum; }
    /// Kept within the bounds.
    double value() const { return range_.limit(range_.value); }
    void setMinimum(double minimum) { change(range_.minimum, minimum); }
    void setMaximum(double maximum) { change(range_.maximum, maximum); }
    void setValue(double value) { change(range_.value, range_.limit(value)); }

    /// Where the fill is drawn.
    Rect fillBox() const;

protected:
    void applyStyles() override;
    Size measure() override;
    void paint(const Painter& painter) const override;

private:
    State state() const { return isEnabled() ? State::UP : State::DISABLED; }

    Look look_;
    Direction direction_;
    ValueRange range_;
};

} // namespace quillane::kit
