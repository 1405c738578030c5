/*
 * Lays out the trailer around the midpoint between kingpin and tandem, and lets it trail the
 * tractor. alignParts derives the positions from the record and ends by putting the kingpin on the
 * hitch. After that, advanceFrame turns and moves the trailer whenever the tractor's position has
 * changed. The tractor is held by reference and has to outlive the trailer.
 */
#include "app/vehicle/trailer.h"

#include "app/frame_rank.h"
#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"

namespace quillane::app {

namespace {

constexpr double KINGPIN_SIZE = 8; // drawing units

} // namespace

Trailer::Trailer(const TrailerProperties& trailerProperties, const Tractor& tractor)
    : tractor_(tractor), properties_(trailerProperties) {
    collisionBounds_ = add<framework::AdvancedCollisionBounds>();
    kingpin_ = add<Block>(BLACK);
    kingpin_->resize(KINGPIN_SIZE, KINGPIN_SIZE);
    for (auto& tire : tires_) {
        tire = add<Block>(TIRE_COLOR);
        tire->resize(tractor.properties().dualTireWidth(), tractor.properties().tireDiameter());
    }
    body_ = add<Image>(framework::AssetLoader::assets().getTexture("Trailer"));
    body_->setColor(properties_.color());
    body_->setAlpha(BODY_ALPHA);
    alignParts();
    reset();
}

void Trailer::applyProperties(const TrailerProperties& properties) {
    properties_ = properties;
    alignParts();
    addChild(kingpin_);
}

void Trailer::alignParts() {
    const double width = properties_.trailerWidth(), length = properties_.trailerLength();
    const double axleSeparation = properties_.trailerAxleSeparation();
    // The KCRA reaches to the rear axle, so half the separation comes off to reach the tandem's
    // centre. With 40 and 4 this is (40 - 2) / 2 = 19: kingpin at -19, tandem at 19, rear axle at
    // 21, which is 40 from the kingpin.
    axleY_ = (properties_.currentKCRA() - axleSeparation / 2) / 2;
    const double noseY = -(properties_.noseToKingpin() + axleY_);

    kingpin_->setY(-axleY_);
    body_->setPosition(-width / 2, noseY);
    body_->setSize(width, length);
    for (const int i : {0, 1}) {
        const double y = axleY_ + axleSeparation / 2 - axleSeparation * i;
        tires_[i]->placeAlongSide(-1, width, y);
        tires_[i + 2]->placeAlongSide(1, width, y);
    }
    collisionBounds_->setRectangle(-width / 2, noseY, width / 2, noseY + length);
    alignToTractor();
}

void Trailer::alignToTractor() {
    setPosition(0, 0); // so that not even the rounding depends on where it has been
    // At position zero the kingpin's place in the scene is just its turned offset, so the
    // difference is the position needed. A hitch at (100, 50) and an offset of (0, -19) give (100,
    // 69).
    setPosition(tractor_.hitch() - inScene(*this, kingpin_->position()));
}

void Trailer::enableEvents() {
    animationClock().add(this, FrameRank::TRAILER);
}

void Trailer::advanceFrame(double) {
    if (tractor_.position() == lastTractorPosition_) return;
    reset();
    // Both points are computed before the trailer moves: the new hitch, and the tandem where the
    // last frame left it.
    placeBetween(*this, tractor_.hitch(), inScene(*this, {0, axleY_}));
}

} // namespace quillane::app
