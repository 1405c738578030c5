// A node of the display tree. It lives in a shared_ptr, of which its parent holds one.
//
// Its own frame is carried into its parent's by moving the pivot to the origin, scaling, rotating, and moving to
// (x, y). It hears Event::ADDED_TO_STAGE once it is on a stage, and Event::REMOVED_FROM_STAGE just before it leaves.
#pragma once

#include <optional>
#include <utility>

#include "platform/runtime/event_dispatcher.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/host.h"

namespace quillane::inline display {

class Painter;
class Sprite;
class Stage;

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, MIDDLE, BOTTOM };

/// The share of the spare room that lies before something so aligned.
constexpr double shareBefore(HAlign align) {
    return align == HAlign::LEFT ? 0 : align == HAlign::CENTER ? 0.5 : 1;
}

constexpr double shareBefore(VAlign align) {
    return align == VAlign::TOP ? 0 : align == VAlign::MIDDLE ? 0.5 : 1;
}

class DisplayObject : public EventDispatcher {
public:
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { setPosition(x, position_.y); }
    void setY(double y) { setPosition(position_.x, y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Point position) { changeTransform(position_, position); }

    Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { changeTransform(pivot_, pivot); }
    /// Puts the pivot at that place of the object's own bounds.
    void alignPivot(HAlign horizontal = HAlign::CENTER, VAlign vertical = VAlign::MIDDLE);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { changeTransform(scaleX_, scale); }
    void setScaleY(double scale) { changeTransform(scaleY_, scale); }
    void setScale(double scale);

    /// Radians, clockwise.
    double rotation() const { return rotation_; }
    virtual void setRotation(double rotation) { changeTransform(rotation_, rotation); }

    /// The size of the bounds in the parent. Setting it sets the scale; an object of no size keeps the scale 1.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Kept within 0 and 1. A transparent object can still be touched.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, std::clamp(alpha, 0.0, 1.0)); }

    bool visible() const { return visible_; }
    virtual void setVisible(bool visible) { change(visible_, visible); }
    /// On a stage, and visible like all its ancestors.
    bool isShowing() const;

    /// Whether the object and everything in it can be the target of a touch.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// The mouse pointer's shape over the object; with none, its parent's.
    std::optional<Cursor> cursor() const { return cursor_; }
    void setCursor(std::optional<Cursor> cursor) { cursor_ = cursor; }

    Sprite* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    /// True of the ancestor itself too.
    bool isWithin(const DisplayObject& ancestor) const;
    void removeFromParent(bool dispose = false);

    /// From the object's own frame to its parent's.
    const Matrix& transform() const;
    /// From the object's own frame to that of any other; null stands for the stage's.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const { return transformTo(nullptr).apply(point); }
    Point globalToLocal(Point point) const { return transformTo(nullptr).inverted().apply(point); }

    /// The box around the corners of all its leaves, hidden ones included: in the parent's frame, or in any other's.
    Rect bounds() const { return boundsThrough(transform()); }
    Rect boundsIn(const DisplayObject* space) const { return boundsThrough(transformTo(space)); }

    /// The topmost visible and touchable object at a point of this one's own frame, or null.
    DisplayObject* hitTest(Point point) { return visible_ && touchable_ ? hitTestContent(point) : nullptr; }

    /// Ends the object's part in the program though someone may still hold it: nobody listens to it any longer, and it
    /// no longer listens, waits or is animated. It stays where it is in the tree.
    virtual void dispose();

protected:
    /// Adds the corners of the content, carried through `transform`.
    virtual void extendBounds(Extent& extent, const Matrix& transform) const = 0;
    virtual void paint(const Painter& painter) const = 0;
    virtual DisplayObject* hitTestContent(Point point) { return boundsIn(this).contains(point) ? this : nullptr; }

    /// Asks for the next frame to be drawn.
    void markChanged();

    /// Sets a field that shows, and tells whether that changed it.
    template <class T>
    bool change(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        markChanged();
        return true;
    }

    EventDispatcher* bubblesTo() const override;

private:
    friend class Sprite;
    friend class Stage;

    template <class T>
    void changeTransform(T& field, T value) {
        if (change(field, value)) isTransformStale_ = true;
    }

    Rect boundsThrough(const Matrix& transform) const;

    virtual void setStage(Stage* stage);
    /// Tells the object, unless it knows, that it has come onto the stage or is about to leave it.
    virtual void announce(bool onStage);

    Sprite* parent_ = nullptr;
    Stage* stage_ = nullptr;
    Point position_;
    Point pivot_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    mutable Matrix transform_;
    mutable bool isTransformStale_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool knowsItIsOnStage_ = false;
    std::optional<Cursor> cursor_;
};

} // namespace quillane::inline display
