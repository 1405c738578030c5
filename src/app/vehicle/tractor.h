// The tractor unit, seen from above. In its own frame the nose points towards -y, the origin is the middle of the
// wheelbase and lengths are in the units of its record. Its pivot is the centre of all its parts.
#pragma once

#include <array>
#include <memory>

#include "app/recording/recordable_vehicle.h"
#include "app/vehicle/tractor_properties.h"
#include "framework/physics/advanced_collision_bounds.h"

namespace quillane::app {

class Tractor final : public RecordableVehicle {
public:
    Tractor(std::shared_ptr<VehicleProperties> baseProperties, const TractorProperties& tractorProperties);

    /// Takes a copy of the record and its dimensions, and straightens the wheels. The cab keeps its first colour. The
    /// pivot moves, so the tractor has to be placed again.
    void applyProperties(const TractorProperties& properties);
    const TractorProperties& properties() const { return tractorProperties_; }

    /// Each first halves a speed in the other direction.
    void accelerate(double scale = 1) override;
    void reverse(double scale = 1) override;
    /// The wheels stay where they are put.
    void reduceTurn() override {}

    /// The centre between the drive axles, in the scene that the rig moves in.
    Point hitch() const { return inScene(*this, {0, rearAxleY_}); }
    /// The centre of the steer axle, on the stage.
    Point frontAxleCenterGlobal() const { return localToGlobal({0, frontAxleY_}); }

    /// Around the cab with its fairings, and around the drive tyres.
    framework::AdvancedCollisionBounds& collisionBounds() { return *collisionBounds_; }
    framework::AdvancedCollisionBounds& rearBounds() { return *rearBounds_; }

private:
    void addFairings();
    void alignParts();
    void drawCab();
    void drawRearDrive();
    void drawSteerTire(Block& tire, int side);
    void drawDriveTire(Block& tire, int side, double axleY);
    void drawFairing(Block& fairing, int side);
    void buildOutlines();
    double cabRearY() const { return tractorProperties_.cabLength() - tOffset_; }

    TractorProperties tractorProperties_;
    std::shared_ptr<framework::AdvancedCollisionBounds> collisionBounds_;
    std::shared_ptr<framework::AdvancedCollisionBounds> rearBounds_;
    std::shared_ptr<Block> cab_;
    std::shared_ptr<Block> rearDrive_;
    std::array<std::shared_ptr<Block>, 2> fairings_; // left, right
    double tOffset_ = 0;                             // from the nose to the origin
};

} // namespace quillane::app
