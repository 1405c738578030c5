/*
 * Builds the tractor from coloured blocks and lays them out from its record. The constructor
 * creates the parts, then alignParts works out the axle positions, on which the draw methods and
 * the two collision outlines depend. applyProperties runs the same layout again on the existing
 * parts, so a new part has to be created in the constructor and placed in alignParts. Driving is
 * left to the base class, apart from the halving of an opposite speed.
 */
#include "app/vehicle/tractor.h"

namespace quillane::app {

namespace {

constexpr Color FRAME_COLOR = 0x666666;
constexpr int NUM_STEER_TIRES = 2;
constexpr int NUM_DRIVE_TIRES = 4;
constexpr Size FAIRING_SIZE{0.4, 1}; // feet

} // namespace

Tractor::Tractor(std::shared_ptr<VehicleProperties> baseProperties, const TractorProperties& tractorProperties)
    : RecordableVehicle(std::move(baseProperties), 0, 0, 0), tractorProperties_(tractorProperties) {
    collisionBounds_ = add<framework::AdvancedCollisionBounds>();
    rearBounds_ = add<framework::AdvancedCollisionBounds>();
    rearDrive_ = add<Block>(FRAME_COLOR);
    for (int i = 0; i < NUM_STEER_TIRES; ++i) steerTires_.push_back(add<Block>(TIRE_COLOR));
    for (int i = 0; i < NUM_DRIVE_TIRES; ++i) rearTires_.push_back(add<Block>(TIRE_COLOR));
    cab_ = add<Block>(tractorProperties_.cabColor);
    cab_->setAlpha(BODY_ALPHA);
    // Needs the finished cab, whose colour and alpha the fairings copy, and has to precede
    // alignParts, which dereferences them.
    addFairings();
    alignParts();
    speedDecay_ = 0.96;
}

void Tractor::addFairings() {
    const double foot = tractorProperties_.unitScale;
    for (auto& fairing : fairings_) {
        fairing = add<Block>(cab_->color());
        fairing->setAlpha(cab_->alpha());
        fairing->resize(FAIRING_SIZE.width * foot, FAIRING_SIZE.height * foot);
    }
}

void Tractor::applyProperties(const TractorProperties& properties) {
    tractorProperties_ = properties;
    centerWheels();
    alignParts();
}

void Tractor::alignParts() {
    const TractorProperties& rig = tractorProperties_;
    // With 4 from nose to steer axle and a wheelbase of 20, the origin lies 14 behind the nose,
    // the steer axle at -10 and the middle of the drive axles at 10.
    tOffset_ = rig.wheelBase() / 2 + rig.noseToSteer();
    // How far the middle of cab and rear drive together lies from the origin. Lengths of 12 and 15
    // give 27 / 2.0 - 14 = -0.5, half a unit towards the nose.
    offset_ = toInt(rig.cabLength() + rig.rearDriveLength()) / 2.0 - tOffset_;
    frontAxleY_ = rig.noseToSteer() - tOffset_;
    rearAxleY_ = rig.noseToSteer() + rig.wheelBase() - tOffset_;

    drawCab();
    drawRearDrive();
    for (const int i : {0, 1}) {
        const int side = i == 0 ? -1 : 1;
        drawSteerTire(*steerTires_[i], side);
        // The drive tyres are stored side by side: 0 and 1 are the left front and left rear, 2 and
        // 3 the right ones. Forward is -y, so the front one subtracts half the separation.
        drawDriveTire(*rearTires_[2 * i], side, rearAxleY_ - rig.driveAxleSeparation() / 2);
        drawDriveTire(*rearTires_[2 * i + 1], side, rearAxleY_ + rig.driveAxleSeparation() / 2);
        drawFairing(*fairings_[i], side);
    }
    buildOutlines();
    // Comes last, because the pivot depends on where the parts now lie.
    alignPivot();
}

void Tractor::drawCab() {
    cab_->resize(tractorProperties_.cabWidth(), tractorProperties_.cabLength());
    cab_->setY(tractorProperties_.cabLength() / 2 - tOffset_);
}

void Tractor::drawRearDrive() {
    rearDrive_->resize(tractorProperties_.rearDriveWidth(), tractorProperties_.rearDriveLength());
    rearDrive_->setY(cabRearY() + tractorProperties_.rearDriveLength() / 2);
}

// The tyre is resized first, since placeAlongSide reads its width. With a cab 8 wide and a tyre 1
// wide, its centre goes to 3.5 on either side and its outer edge to 4, level with the cab.
void Tractor::drawSteerTire(Block& tire, int side) {
    tire.resize(tractorProperties_.dualTireWidth() / 2, tractorProperties_.tireDiameter());
    tire.placeAlongSide(side, tractorProperties_.cabWidth(), frontAxleY_);
}

void Tractor::drawDriveTire(Block& tire, int side, double axleY) {
    tire.resize(tractorProperties_.dualTireWidth(), tractorProperties_.tireDiameter());
    tire.placeAlongSide(side, tractorProperties_.cabWidth(), axleY);
}

// The front edge touches the back of the cab, so the fairing covers the same strip that
// buildOutlines leaves on either side of its notch.
void Tractor::drawFairing(Block& fairing, int side) {
    fairing.placeAlongSide(side, tractorProperties_.cabWidth(), cabRearY() + fairing.size().height / 2);
}

void Tractor::buildOutlines() {
    const double width = tractorProperties_.cabWidth();
    const Size fairing = fairings_.front()->size();
    framework::AdvancedCollisionBounds& cab = *collisionBounds_;
    cab.clear();
    cab.addPointAt(-width / 2, -tOffset_);
    cab.addPointAt(width / 2, -tOffset_);
    cab.addPointAt(width / 2, cabRearY() + fairing.height);
    // The notch between the fairings, into which a corner of the trailer swings
    cab.addPoint(-fairing.width, 0);
    // These steps are relative to the previous point. With a width of 8 and fairings of 0.4 by 1,
    // x runs 4, 3.6, 3.6, -3.6, -3.6, -4, so the three sideways steps must add up to minus the
    // width.
    cab.addPoint(0, -fairing.height);
    cab.addPoint(-width + 2 * fairing.width, 0);
    cab.addPoint(0, fairing.height);
    cab.addPoint(-fairing.width, 0);

    // From the middle of the drive axles to the outer edge of a tyre: a separation of 4 and a
    // diameter of 3.5 give 2 + 1.75 = 3.75 each way.
    const double reach = tractorProperties_.driveAxleSeparation() / 2 + tractorProperties_.tireDiameter() / 2;
    rearBounds_->setRectangle(-width / 2, rearAxleY_ - reach, width / 2, rearAxleY_ + reach);
}

void Tractor::accelerate(double scale) {
    // Not logged: a replay repeats the halving by calling this again.
    if (speed_ < 0) speed_ /= 2;
    RecordableVehicle::accelerate(scale);
}

void Tractor::reverse(double scale) {
    // A speed of 4 becomes 2 before the base class takes its step; zero or a negative speed goes
    // through unchanged.
    if (speed_ > 0) speed_ /= 2;
    RecordableVehicle::reverse(scale);
}

} // namespace quillane::app
