// A parked trailer with the two lines of its space, and the check box by which the learner empties or fills the space.
// Its origin, about which it turns, is the body's top left corner. Lengths are in stage pixels.
//
// The check box is made when the trailer first reaches the stage; whatever concerns it has to wait until then.
#pragma once

#include <memory>

#include "app/interfaces/i_collider.h"
#include "framework/interfaces/i_destroyable.h"
#include "platform/display/quad.h"
#include "platform/kit/check.h"

namespace quillane::app {

class ObstacleTrailer final : public Sprite, public ICollider, public framework::IDestroyable {
public:
    static constexpr int VICTORY_VERTICAL_TOLERANCE = 2;
    static constexpr Color LIME_COLOR = 0xC2FFC2;

    /// The lines start on the body's sides.
    ObstacleTrailer(double width, double height, bool hideLinesWhenTrailerVisible = false);

    /// Each replaces the body by one of that size: a plain rectangle, or the picture that a new trailer has.
    void draw(double width, double height);
    void drawWithTexture(double width, double height);

    /// These size the body. The getters measure all the parts, shown or hidden.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// The check box stays upright. The lines follow with the next change of size.
    void setRotation(double rotation) override;

    /// Between the centres of the lines.
    double spaceWidth() const { return spaceWidth_; }
    void setSpaceWidth(double spaceWidth);

    /// Whether a trailer stands in the space.
    bool isEnabled() const { return cbToggle_->isSelected(); }
    void setEnabled(bool enabled) { cbToggle_->setSelected(enabled); }

    /// In the parent's frame, where the lot is laid out: the body's lowest point, and the middle of its left side.
    int trailerBottomY() const;
    int trailerCenterY() const;

    void setShowCheckbox(bool show) { cbToggle_->setVisible(show); }
    void setShowLines(bool show);
    void setLineColor(Color color);

    kit::Check& cbToggle() const { return *cbToggle_; }
    /// The check box's height where the spaces have room for all of it. The lot leaves that much room for it below the
    /// row, however small it is drawn.
    double checkboxHeight() const;
    framework::AdvancedCollisionBounds& collisionBounds() override { return *collisionBounds_; }
    /// Around the space, lines included.
    framework::AdvancedCollisionBounds& victoryBounds() { return *victoryBounds_; }

    void destroy() override { removeFromParent(true); }

private:
    void setBody(std::shared_ptr<Quad> body, Size size);
    void drawLines();
    void onAdded();
    void onToggle();
    void alignParts();
    void updateCheckboxPosition();
    void updateCollisionBounds();

    Size bodySize_;
    double spaceWidth_;
    bool hideLinesWhenTrailerVisible_;
    std::shared_ptr<Quad> body_;
    std::shared_ptr<Quad> leftLine_;
    std::shared_ptr<Quad> rightLine_;
    std::shared_ptr<kit::Check> cbToggle_;
    std::shared_ptr<framework::AdvancedCollisionBounds> collisionBounds_;
    std::shared_ptr<framework::AdvancedCollisionBounds> victoryBounds_;
};

} // namespace quillane::app
