/*
 * Checks conversions between units of time and the texts made from minutes, hours and frames.
 */
#include "framework/util/time_utils.h"

#include <gtest/gtest.h>

namespace quillane::framework {
namespace {

TEST(TimeUtilsTest, ConvertsUnits) {
    EXPECT_EQ(TimeUtils::millisecondsToHours(5'400'000), 1.5);
    EXPECT_EQ(TimeUtils::secondsToHours(900), 0.25);
    EXPECT_EQ(TimeUtils::hoursToSeconds(0.5), 1800);
}

// 125.7 minutes are 2 hours and 5.7 minutes, shown as 02:05. The sign goes before the whole text,
// and the hours may take three digits.
TEST(TimeUtilsTest, HoursAndMinutesDropAPartOfAMinute) {
    const std::pair<double, const char*> cases[] = {
        {125.7, "02:05"}, {-30, "-00:30"}, {600, "10:00"}, {59.9, "00:59"}, {6010, "100:10"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(TimeUtils::getHHMMStringFromMinutes(minutes), text);
    EXPECT_EQ(TimeUtils::getHHMMStringFromHours(-1.75), "-01:45");
}

// 3599 / 60 is 59.98, which rounds to 60.0 and so becomes 01:00.0 instead of 00:60.0.
TEST(TimeUtilsTest, MinutesAndSecondsAreRoundedBeforeTheyAreSplit) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00.0"}, {598, "00:10.0"}, {3594, "00:59.9"}, {3599, "01:00.0"}, {36450, "10:07.5"}};
    for (const auto& [frames, text] : cases) EXPECT_EQ(TimeUtils::getMMSSStringFromFrames(frames, 60), text);
    EXPECT_EQ(TimeUtils::getMMSSStringFromFrames(45, 30), "00:01.5");
}

} // namespace
} // namespace quillane::framework
