/*
 * Checks which units the dimension records take and return, and what a copy of each record keeps
 * or drops.
 */
#include <gtest/gtest.h>

#include "app/vehicle/tractor_properties.h"
#include "app/vehicle/trailer_properties.h"
#include "app/vehicle/vehicle_properties.h"
#include "framework/edition.h"

namespace quillane::app {
namespace {

TEST(Dimensions, AreSetInFeetReadScaledAndClonedInFeet) {
    TractorProperties tractor;
    tractor.isFixedPreset = true;
    tractor.unitScale = 10;
    tractor.setWheelBase(19);
    EXPECT_EQ(tractor.wheelBase(), 190);
    EXPECT_EQ(tractor.clone().wheelBase(), 19);
    EXPECT_EQ(tractor.clone().isFixedPreset, IS_MOBILE);

    TrailerProperties trailer(8.5, 53, 4.1, 3, 37.5, 46.5);
    trailer.unitScale = 10;
    // Unless it is set, the distance lies midway between its limits: (37.5 + 46.5) / 2 = 42 feet,
    // times the scale of 10.
    EXPECT_EQ(trailer.currentKCRA(), 420);
    trailer.setCurrentKCRA(40);
    EXPECT_EQ(trailer.clone().currentKCRA(), 40);
    EXPECT_EQ(trailer.toString(), "8.5,53,4.1,3,37.5,46.5,6710934");
}

TEST(VehicleProperties, AnnouncesEverySettingOfTheTopSpeedButNoCopy) {
    VehicleProperties properties(1, 2, 3, 4);
    int changes = 0;
    properties.listen(VehicleEvent::MAX_SPEED_CHANGED, &properties, [&] { ++changes; });
    VehicleProperties copy = properties;
    copy.setMaxSpeed(9);
    properties = copy;
    // Neither copying nor assigning carries listeners over or calls them, yet the listener on the
    // target survives and hears setMaxSpeed(9), though the value is 9 already.
    EXPECT_EQ(properties.toString(), "9,2,1,4");
    EXPECT_EQ(changes, 0);
    properties.setMaxSpeed(9);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace quillane::app
