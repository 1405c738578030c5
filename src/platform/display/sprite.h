// A container of display objects, drawn from the first child to the last.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/draw_list.h"

namespace quillane::inline display {

class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes a child and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Takes the child from its present parent. One that is already here only moves, and hears no stage events.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), numChildren()); }
    /// Throws a RangeError for an index outside 0 to numChildren, and an ArgumentError for null or an ancestor.
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);

    /// Does nothing to an object that is not a child. During a turn the child stays in memory until the turn is over.
    void removeChild(DisplayObject& child);
    void removeChildren(bool dispose = false);

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;

    /// Shows, and lets be touched, only what lies in a rectangle of its own frame. The bounds stay as they are.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> area) { change(clipRect_, area); }

    /// Draws the children as they are now, whatever becomes of them, until the next call.
    void flatten();

    /// Disposes of the children too.
    void dispose() override;

protected:
    /// Without children, the bounds are the point of the origin.
    void extendBounds(Extent& extent, const Matrix& transform) const override;
    void paint(const Painter& painter) const override;
    DisplayObject* hitTestContent(Point point) override;

    /// Called after a child has been added, moved or removed.
    virtual void childrenChanged() {}

private:
    void setStage(Stage* stage) override;
    void announce(bool onStage) override;
    void paintChildren(const Painter& painter) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rect> clipRect_;
    std::optional<std::vector<DrawItem>> flattened_;
};

} // namespace quillane::inline display
