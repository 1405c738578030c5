// The base of controls that show a part of something larger. It scrolls by the wheel, by its scroll bars, and by a
// drag, after which it glides on a little. A press that becomes a drag is taken from whatever it began on, and so
// selects and triggers nothing. The scroll bars lie over the edge of the content.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/animator.h"
#include "platform/display/touch_event.h"
#include "platform/kit/control.h"
#include "platform/kit/skin.h"

namespace quillane::kit {

class SimpleScrollBar;

enum class ScrollPolicy {
    AUTO, // scrolls if the content is larger than the view
    ON,   // takes a drag even if it is not
    OFF,
};

/// In either mode a bar shows only if there is something to scroll.
enum class ScrollBarDisplayMode {
    FLOAT, // while the content moves or the mouse is over it, and then it fades
    FIXED,
};

class Scroller : public Control, public IAnimatable {
public:
    struct Look {
        Skin background;
        Insets padding;                    // around the view
        double minimumDragDistance = 0.04; // inches that a touch must move before it scrolls
        double decelerationRate = 0.995;   // the share of its speed that a glide keeps from one millisecond to the next
        /// Makes the bar of either direction. Without it there are none.
        std::function<std::shared_ptr<SimpleScrollBar>()> scrollBarFactory;
    };

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    void setHorizontalScrollPolicy(ScrollPolicy policy) { update(axes_[0].policy, policy); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { update(axes_[1].policy, policy); }
    ScrollPolicy horizontalScrollPolicy() const { return axes_[0].policy; }
    ScrollPolicy verticalScrollPolicy() const { return axes_[1].policy; }

    void setScrollBarDisplayMode(ScrollBarDisplayMode mode) { update(displayMode_, mode); }
    /// Shows floating bars for a moment, as a hint that there is more.
    void revealScrollBars();
    /// Null until there has been something to scroll in that direction.
    const SimpleScrollBar* scrollBar(Direction direction) const;

    /// The point of the content at the view's top left corner. Validation brings it between zero and the maximum.
    Point scrollPosition() const { return {axes_[0].position, axes_[1].position}; }
    void setScrollPosition(Point position);
    Point maxScrollPosition() const { return {axes_[0].maximum, axes_[1].maximum}; }

protected:
    Scroller();

    /// Holds the content, and is moved and clipped.
    Sprite& canvas() const { return *canvas_; }

    /// The content's natural size, given the sides of the view that are fixed.
    virtual Size measureContent(std::optional<double> viewWidth, std::optional<double> viewHeight) = 0;
    /// Places the content, and tells its size through `setContentSize`.
    virtual void layOutContent(Size view) = 0;
    /// For `layOutContent`: also scrolls as near to `position` as that size allows.
    void setContentSize(Size content, Point position);

    Size measure() override;
    void layOut() override;
    void paint(const Painter& painter) const override;

private:
    /// What there is once for each direction.
    struct Axis {
        Direction direction;
        double Point::*coordinate;
        ScrollPolicy policy = ScrollPolicy::AUTO;
        double position = 0;
        double maximum = 0;
        double speed = 0;         // units a frame
        double framePosition = 0; // as the last frame left it
        std::shared_ptr<SimpleScrollBar> bar;

        bool takesDrags() const { return policy == ScrollPolicy::ON || maximum > 0; }
    };

    Size viewSize() const;
    void scroll(Axis& axis, double position);
    void stopGliding();

    void onWheel(WheelEvent& event);
    void onTouch(TouchEvent& event);
    void beginTouch(const Touch& touch);
    void moveTouch(TouchEvent& event);
    void beginDrag(const Touch& touch);
    void endTouch();
    bool isDragDistance(Point onStage) const;
    void wake();
    void advanceFrame(double seconds) override;
    bool advanceMotion(double seconds);

    void layOutBar(Axis& axis);
    void makeBar(Axis& axis);
    bool advanceFade();
    void showBars();

    Look look_;
    std::array<Axis, 2> axes_{{{Direction::HORIZONTAL, &Point::x}, {Direction::VERTICAL, &Point::y}}};
    ScrollBarDisplayMode displayMode_ = ScrollBarDisplayMode::FLOAT;
    std::shared_ptr<Sprite> view_;
    std::shared_ptr<Sprite> canvas_;
    int touchId_ = Touch::NONE;
    Point touchPosition_; // on the stage: where the touch began, and during a drag where it last was
    bool isDragging_ = false;
    bool isHovered_ = false;
    int barFrames_ = 0; // until floating bars have faded
};

} // namespace quillane::kit
