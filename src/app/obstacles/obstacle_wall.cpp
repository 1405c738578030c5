/*
 * Makes a wall as a body with a fixed outline, and keeps a list of tick marks that can change
 * later. updateTickMarks reuses the marks it has and adds or removes only the difference; flatten
 * is called again after the marks are changed.
 */
#include "app/obstacles/obstacle_wall.h"

#include "app/app_constants.h"
#include "app/obstacles/whole_pixels.h"
#include "platform/kit/check.h"

namespace quillane::app {

ObstacleWall::ObstacleWall(double width, double height) : size_{width, height} {
    draw(width, height);
    collisionBounds_ = add<framework::AdvancedCollisionBounds>();
    collisionBounds_->setRectangle(0, 0, width, height);
    setTouchable(false);
}

void ObstacleWall::draw(double width, double height) {
    body_ = add<Quad>(width, height, AppConstants::WALL_COLOR);
}

void ObstacleWall::onToggle() {
    body_->setVisible(cbToggle_->isSelected());
    collisionBounds_->enabled = cbToggle_->isSelected();
    flatten();
}

void ObstacleWall::updateTickMarks(double distance) {
    const bool isHorizontal = size_.width > size_.height;
    const double length = isHorizontal ? size_.width : size_.height;
    // A length of 100 with a distance of 30 gives 3 marks, at 0, 30 and 60. A distance of 0 or
    // less gives none, and a very small one stops at the maximum.
    const std::size_t count = distance > 0 ? std::clamp(wholePixels(length / distance), 0, MAX_TICK_MARKS) : 0;

    for (; tickMarks_.size() > count; tickMarks_.pop_back()) tickMarks_.back()->removeFromParent(true);
    constexpr double THICKNESS = AppConstants::TICK_THICKNESS;
    const Size tick = isHorizontal ? Size{THICKNESS, size_.height} : Size{size_.width, THICKNESS};
    while (tickMarks_.size() < count) tickMarks_.push_back(add<Quad>(tick.width, tick.height, BLACK));

    for (std::size_t i = 0; i < count; ++i) {
        tickMarks_[i]->setPosition(isHorizontal ? Point{i * distance, 0} : Point{0, i * distance});
    }
    flatten();
}

void ObstacleWall::setShowTickMarks(bool show) {
    for (const auto& tickMark : tickMarks_) tickMark->setVisible(show);
    flatten();
}

void ObstacleWall::extendBounds(Extent& extent, const Matrix& transform) const {
    // Only the size as built counts, so a mark that reaches past the wall's end does not enlarge
    // the bounds.
    extent.include({0, 0, size_.width, size_.height}, transform);
}

} // namespace quillane::app
