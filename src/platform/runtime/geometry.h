// Points, rectangles and affine transforms. y grows downward and angles, in radians, grow clockwise.
#pragma once

#include <algorithm>

#include "platform/runtime/number.h"

namespace quillane::inline runtime {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones are not.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    /// Rectangles that only touch do not intersect.
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;

    /// This transform followed by `outer`.
    Matrix then(const Matrix& outer) const {
        const Point origin = outer.apply(Point{tx, ty});
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                origin.x,
                origin.y};
    }

    /// Of a transform that flattens the plane, one that maps every point to a point that no rectangle contains.
    Matrix inverted() const {
        const double det = a * d - b * c;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

/// Grows a bounding rectangle point by point.
class Extent {
public:
    void include(Point p) {
        left_ = std::min(left_, p.x);
        top_ = std::min(top_, p.y);
        right_ = std::max(right_, p.x);
        bottom_ = std::max(bottom_, p.y);
    }

    void include(const Rect& rect, const Matrix& transform) {
        for (const double x : {rect.x, rect.right()}) {
            for (const double y : {rect.y, rect.bottom()}) include(transform.apply(Point{x, y}));
        }
    }

    Rect rect() const { return left_ <= right_ ? Rect{left_, top_, right_ - left_, bottom_ - top_} : Rect{}; }

private:
    double left_ = INFINITE, top_ = INFINITE, right_ = -INFINITE, bottom_ = -INFINITE;
};

inline Rect Matrix::apply(const Rect& rect) const {
    Extent extent;
    extent.include(rect, *this);
    return extent.rect();
}

} // namespace quillane::inline runtime
