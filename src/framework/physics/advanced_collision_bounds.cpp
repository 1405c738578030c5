/*
 * Finds where two outlines cross by testing their edges pair by pair in the frame of the scene.
 * The points are kept in the owner's frame, and update carries them through the owner's transform
 * into vertices_, with a box around them. Both checks update the two outlines first; checkContains
 * stops at the boxes, while checkCollision goes on to the edges. An outline needs a parent by
 * then, since the owner is reached through parent().
 */
#include "framework/physics/advanced_collision_bounds.h"

#include "framework/edition.h"
#include "platform/display/quad.h"

namespace quillane::framework {

namespace {

/// Where the edge from p1 to p2 meets the one from p3 to p4, ends included. Parallel edges never meet.
std::optional<Point> crossing(Point p1, Point p2, Point p3, Point p4) {
    // Solves p1 + t * u = p3 + s * w; the edges meet if t and s both lie in 0 to 1. For
    // (0,0)-(4,0) and (1,-1)-(1,1), d is 8, t is 2 / 8 = 0.25 and s is -4 / -8 = 0.5, which gives
    // the point (1,0).
    const Point u = p2 - p1, w = p4 - p3;
    const double d = u.x * w.y - u.y * w.x;
    // Also true of an edge without length, so an outline of a single point never collides. The
    // divisions below need d to differ from 0.
    if (d == 0) return std::nullopt;

    const auto [a, b] = p3 - p1;
    const double t = (a * w.y - b * w.x) / d;
    const double s = (b * u.x - a * u.y) / -d;
    if (t >= 0 && t <= 1 && s >= 0 && s <= 1) return Point{p1.x + t * u.x, p1.y + t * u.y};
    return std::nullopt;
}

/// By a whole pixel, so that rounding has no say in it.
bool areFarApart(const Rect& a, const Rect& b) {
    return a.x > b.right() + 1 || b.x > a.right() + 1 || a.y > b.bottom() + 1 || b.y > a.bottom() + 1;
}

} // namespace

void AdvancedCollisionBounds::clear() {
    points_.clear();
    vertices_.clear();
    // Takes away the squares that drawCorners added.
    removeChildren(true);
}

void AdvancedCollisionBounds::addPoint(double xChange, double yChange) {
    const Point last = points_.empty() ? Point{} : points_.back();
    addPointAt(last.x + xChange, last.y + yChange);
}

void AdvancedCollisionBounds::addPointAt(double x, double y) {
    points_.push_back({x, y});
    // An empty list tells update that the kept positions are out of date, even if the owner has
    // not moved.
    vertices_.clear();
    vertices_.reserve(points_.capacity()); // so that no test has to allocate
}

void AdvancedCollisionBounds::setRectangle(double left, double top, double right, double bottom) {
    clear();
    addPointAt(left, top);
    addPointAt(right, top);
    addPointAt(right, bottom);
    addPointAt(left, bottom);
}

void AdvancedCollisionBounds::drawCorners() {
    for (const Point point : points_) {
        const auto square = add<Quad>(5, 5, BLACK);
        square->alignPivot();
        square->setPosition(point);
    }
}

void AdvancedCollisionBounds::update(bool forceUpdate) {
    if constexpr (IS_MOBILE) {
        if (!forceUpdate && !vertices_.empty() && parent()->position() == ownerPosition_) return;
        ownerPosition_ = parent()->position();
        ownerBounds_ = parent()->bounds();
    }
    const Matrix& toScene = parent()->transform();
    Extent extent;
    vertices_.resize(points_.size());
    for (std::size_t i = 0; i < points_.size(); ++i) extent.include(vertices_[i] = toScene.apply(points_[i]));
    verticesBox_ = extent.rect();
}

Rect AdvancedCollisionBounds::ownerBounds() const {
    // The kept bounds are filled in on mobile alone; elsewhere they are worked out at each call.
    return IS_MOBILE ? ownerBounds_ : parent()->bounds();
}

std::optional<Point> AdvancedCollisionBounds::checkCollision(AdvancedCollisionBounds& target) {
    if (!canCollide() || !target.canCollide()) return std::nullopt;
    update();
    target.update();
    // The first test only spares the second, which has to visit every part of both owners.
    if (areFarApart(verticesBox_, target.verticesBox_)) return std::nullopt;
    if (!ownerBounds().intersects(target.ownerBounds())) return std::nullopt;

    // The order of the edges decides which point is returned when the outlines cross more than
    // once: this outline's first edge that hits wins, not the nearest crossing.
    for (int i = 0; i < numLines(); ++i) {
        for (int j = 0; j < target.numLines(); ++j) {
            if (const auto at = crossing(vertices_[i], edgeEnd(i), target.vertices_[j], target.edgeEnd(j))) return at;
        }
    }
    return std::nullopt;
}

Rect AdvancedCollisionBounds::wholePixelBox() {
    update();
    Extent extent;
    for (int i = 0; i < numLines(); ++i) extent.include({std::trunc(vertices_[i].x), std::trunc(vertices_[i].y)});
    return extent.rect();
}

bool AdvancedCollisionBounds::checkContains(AdvancedCollisionBounds& target) {
    const Rect outer = wholePixelBox(), inner = target.wholePixelBox();
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

} // namespace quillane::framework
