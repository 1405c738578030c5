// What the tractor and the trailer share: the blocks that they are drawn from, and the way in which they move.
#pragma once

#include "platform/display/quad.h"

namespace quillane::app {

constexpr Color TIRE_COLOR = 0x333333;
/// Of a cab or a trailer's body, through which the wheels show.
constexpr double BODY_ALPHA = 0.5;

/// A rectangle that is placed by its centre and turns about it.
class Block final : public Quad {
public:
    explicit Block(Color color) : Quad(1, 1, color) { alignPivot(); }

    /// In its own frame, however it is turned.
    Size size() const { return {scaleX(), scaleY()}; }
    void resize(double width, double length) {
        setScaleX(width);
        setScaleY(length);
    }

    /// Flush with the left (-1) or right (1) side of a body of that width.
    void placeAlongSide(int side, double bodyWidth, double y) { setPosition(side * (bodyWidth - size().width) / 2, y); }
};

/// From the body's own frame to that of the scene that it moves in, which may be drawn anywhere on the stage.
inline Point inScene(const DisplayObject& body, Point point) {
    return body.transform().apply(point);
}

/// Puts a body midway between two points, with its nose towards the first. Its rotation stays within ±π.
inline void placeBetween(DisplayObject& body, Point front, Point rear) {
    body.setPosition((front.x + rear.x) / 2, (front.y + rear.y) / 2);
    const double rotation = std::atan2(front.y - rear.y, front.x - rear.x) + PI / 2;
    body.setRotation(rotation > PI ? rotation - 2 * PI : rotation);
}

} // namespace quillane::app
