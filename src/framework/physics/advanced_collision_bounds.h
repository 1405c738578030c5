// A closed outline by which a display object collides. It draws nothing: its owner adds it as a child at its origin, so
// that the points are in the owner's own frame. Outlines are tested in the frame of their owners' parent, the scene
// that holds them all, so that where the scene is drawn has no say in what touches.
//
// The mobile edition keeps the points' positions in the scene until the owner's x or y changes, the points are rebuilt
// or an update is forced. Whoever turns or scales an owner in place must force one.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/sprite.h"

namespace quillane::framework {

class AdvancedCollisionBounds final : public Sprite {
public:
    void clear();
    /// Adds a point that far from the last one.
    void addPoint(double xChange, double yChange);
    void addPointAt(double x, double y);
    /// Makes the outline a rectangle, clockwise from its top left corner.
    void setRectangle(double left, double top, double right, double bottom);
    const std::vector<Point>& points() const { return points_; }

    /// Marks the points with small squares, for debugging.
    void drawCorners();

    /// Brings the positions in the scene up to date.
    void update(bool forceUpdate = false);

    /// The point of the scene at which the first of its edges that crosses or touches an edge of the target does so.
    /// There is none if an outline is disabled or its owner hidden, or if the owners' bounds do no more than touch.
    std::optional<Point> checkCollision(AdvancedCollisionBounds& target);
    /// Whether the target's box, in whole pixels of the scene, lies within this one's.
    bool checkContains(AdvancedCollisionBounds& target);

    /// As many as there are points, except that two points make one edge.
    int numLines() const { return points_.size() == 2 ? 1 : static_cast<int>(points_.size()); }

    bool enabled = true;

private:
    bool canCollide() const { return enabled && parent()->visible(); }
    Rect ownerBounds() const;
    Point edgeEnd(std::size_t edge) const { return vertices_[edge + 1 == vertices_.size() ? 0 : edge + 1]; }
    Rect wholePixelBox();

    std::vector<Point> points_;

    // As of the last update
    std::vector<Point> vertices_; // the points in the scene
    Rect verticesBox_;
    Rect ownerBounds_;
    Point ownerPosition_;
};

} // namespace quillane::framework
