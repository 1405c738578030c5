// The semi-trailer, which follows the tractor's hitch. In its own frame the nose points towards -y and the origin lies
// midway between the kingpin and the centre of the tandem. Its parent must sit unscaled at the stage's origin.
#pragma once

#include <array>
#include <memory>

#include "app/interfaces/i_collider.h"
#include "app/vehicle/tractor.h"
#include "app/vehicle/trailer_properties.h"

namespace quillane::app {

class Trailer final : public framework::EventSprite, public ICollider, public IAnimatable {
public:
    Trailer(const TrailerProperties& trailerProperties, const Tractor& tractor);

    /// Takes the tractor's present position for the one that it has followed.
    void reset() { lastTractorPosition_ = tractor_.position(); }

    /// Takes a copy of the record and its dimensions, and aligns to the tractor. Colour and tyres stay the first ones.
    void applyProperties(const TrailerProperties& properties);
    const TrailerProperties& properties() const { return properties_; }

    /// Moves, without turning, until the kingpin is on the hitch.
    void alignToTractor();

    /// Puts it on the clock for good.
    void enableEvents() override;
    void advanceFrame(double seconds) override;

    framework::AdvancedCollisionBounds& collisionBounds() override { return *collisionBounds_; }

private:
    void alignParts();

    const Tractor& tractor_;
    TrailerProperties properties_;
    std::shared_ptr<framework::AdvancedCollisionBounds> collisionBounds_;
    std::shared_ptr<Image> body_;
    std::array<std::shared_ptr<Block>, 4> tires_; // rear left, front left, rear right, front right
    std::shared_ptr<Block> kingpin_;
    Point lastTractorPosition_;
    double axleY_ = 0; // the centre of the tandem
};

} // namespace quillane::app
