/*
 * Formats fixed moments in a fixed time zone, and expects an empty text for a time that is no
 * date.
 */
#include "platform/runtime/date_format.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/runtime/number.h"

namespace quillane {
namespace {

TEST(DateFormat, FollowsThePatternInTheLocalTimeZone) {
    // The sign in TZ is reversed: -2 means two hours ahead of UTC, so 16:03 becomes 18:03.
    setenv("TZ", "<+02>-2", 1);
    constexpr double EVENING = 1'797'782'602'999; // 16:03:22.999 UTC on 20 December 2026
    EXPECT_EQ(formatDate(EVENING, "yyMMddhhmmss"), "261220060322");
    EXPECT_EQ(formatDate(EVENING, "yyyy-MM-dd HH:mm 100%"), "2026-12-20 18:03 100%");
    EXPECT_EQ(formatDate(4'102'437'600'000, "yyyy hh"), "2100 12");
    EXPECT_THAT(formatShortDateTime(EVENING), testing::MatchesRegex(".+ (18|06):03( .*)?"));
    EXPECT_EQ(formatShortDateTime(NOT_A_NUMBER), "");
    EXPECT_EQ(formatShortDateTime(1e300), "");
    unsetenv("TZ");
}

} // namespace
} // namespace quillane
