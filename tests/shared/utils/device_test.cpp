/*
 * Sets screen and window sizes on the test device and checks how Device classifies them.
 */
#include "shared/utils/device.h"

#include "support/engine_test.h"

namespace quillane::shared {
namespace {

using DeviceTest = EngineTest;

// The diagonal decides: 7.5 by 4 gives the square root of 72.25, exactly 8.5, which is still
// medium.
TEST_F(DeviceTest, BothBoundsOfTheMediumScreenBelongToIt) {
    const std::pair<Size, std::string_view> cases[] = {
        {{5.99, 0}, "small"}, {{0, 6}, "medium"}, {{5, 4}, "medium"}, {{7.5, 4}, "medium"}, {{7.5, 4.01}, "large"}};
    for (const auto& [inches, name] : cases) {
        device.screenInfo.inches = inches;
        EXPECT_EQ(toString(Device::getScreenSize()), name) << inches.width << " by " << inches.height;
    }
}

// Shorter side over longer, whichever is the width: 700 / 1000 is not enough, 701 / 1000 is, and
// an empty window counts as no tablet.
TEST_F(DeviceTest, TheTabletShapeBeginsAboveSevenTenths) {
    const std::tuple<int, int, bool> cases[] = {{1024, 768, true},  {768, 1024, true},   {1000, 701, true},
                                                {1000, 700, false}, {1080, 1920, false}, {0, 0, false}};
    for (const auto& [width, height, expected] : cases) {
        engine().resizeWindow(width, height);
        EXPECT_EQ(Device::isIpadAspectRatio(), expected) << width << " by " << height;
    }
}

} // namespace
} // namespace quillane::shared
