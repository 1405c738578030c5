// A list row that follows one touch, is highlighted while that is over it, and selects itself if it ends there. Its
// children are placed by their anchors.
#pragma once

#include <optional>

#include "platform/display/touch_event.h"
#include "platform/kit/item_renderer.h"

namespace quillane::shared {

class SelectableListItemRenderer : public kit::LayoutGroupListItemRenderer {
public:
    SelectableListItemRenderer();

    bool isTouching() const { return isTouching_; }

protected:
    virtual void touchBegan(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void startedTouching() { change(isTouching_, true); }
    virtual void stoppedTouching() { change(isTouching_, false); }

    /// A line along the row's top.
    void setDividerColor(std::optional<Color> color) { change(dividerColor_, color); }

    void paint(const Painter& painter) const override;

private:
    void onTouch(TouchEvent& event);
    void forgetTouch();

    int touchId_ = Touch::NONE;
    bool isTouching_ = false;
    std::optional<Color> dividerColor_;
};

} // namespace quillane::shared
