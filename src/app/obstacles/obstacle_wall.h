// One straight wall of the lot, with tick marks along it as a scale. It is built once; setting its width or height
// stretches all of it, the outline and the tick marks too.
#pragma once

#include <memory>
#include <vector>

#include "app/interfaces/i_collider.h"
#include "platform/display/quad.h"

namespace quillane::kit {
class Check;
}

namespace quillane::app {

class ObstacleWall final : public Sprite, public ICollider {
public:
    /// More would be a solid bar on any screen.
    static constexpr int MAX_TICK_MARKS = 2048;

    /// It is horizontal if it is wider than high.
    ObstacleWall(double width, double height);

    /// One every `distance` of the wall's own frame. New ones are visible.
    void updateTickMarks(double distance);
    /// For those that there are now.
    void setShowTickMarks(bool show);
    const std::vector<std::shared_ptr<Quad>>& tickMarks() const { return tickMarks_; }

    double width() const override { return size_.width * scaleX(); }
    double height() const override { return size_.height * scaleY(); }

    framework::AdvancedCollisionBounds& collisionBounds() override { return *collisionBounds_; }

protected:
    /// The bounds are the body, on which the tick marks lie.
    void extendBounds(Extent& extent, const Matrix& transform) const override;

private:
    void draw(double width, double height);
    /// Would make the wall stand while `cbToggle_` is ticked. Nothing makes that check box or attaches this handler.
    void onToggle();

    Size size_; // as built
    std::shared_ptr<Quad> body_;
    std::shared_ptr<kit::Check> cbToggle_; // never made
    std::shared_ptr<framework::AdvancedCollisionBounds> collisionBounds_;
    std::vector<std::shared_ptr<Quad>> tickMarks_;
};

} // namespace quillane::app
