// A scroll bar that shows only its thumb. Dragging the thumb, or pressing beside it, sends Event::CHANGE.
#pragma once

#include <memory>
#include <string>

#include "platform/kit/button.h"
#include "platform/kit/value_range.h"

namespace quillane::kit {

class SimpleScrollBar : public Control {
public:
    struct Look {
        Insets padding; // around the thumb's track
        std::string thumbStyleName;
    };

    SimpleScrollBar();

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    /// Set it before the bar is styled.
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { update(direction_, direction); }

    double value() const { return range_.value; }
    /// Shows a view of the length `page` that has been scrolled by `value` out of `maximum`. Sends nothing.
    void setRange(double value, double maximum, double page);

    const Button& thumb() const { return *thumb_; }
    bool isDragging() const { return touchId_ != Touch::NONE; }

protected:
    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;

private:
    void onTouch(TouchEvent& event);
    bool isVertical() const { return direction_ == Direction::VERTICAL; }

    Look look_;
    Direction direction_ = Direction::VERTICAL;
    ValueRange range_;
    double page_ = 0;
    std::shared_ptr<Button> thumb_;
    double thumbLength_ = 0;
    double travel_ = 0; // of the thumb, from one end of the track to the other
    int touchId_ = Touch::NONE;
    double grip_ = 0; // from the start of the thumb to the touch
};

} // namespace quillane::kit
