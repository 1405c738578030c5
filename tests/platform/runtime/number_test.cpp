/*
 * Pins down the edge cases of turning numbers into integers and text and of reading text that may
 * be malformed.
 */
#include "platform/runtime/number.h"

#include <gtest/gtest.h>

#include "platform/runtime/strings.h"

namespace quillane {
namespace {

TEST(Number, BecomesAnIntegerWithoutUndefinedBehaviour) {
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    // Halves round upwards, so 16.5 gives 17 but -2.5 gives -2. Values beyond the range of int
    // stop at its ends, while infinities and NaN become 0.
    const struct {
        double value;
        int truncated, rounded;
    } cases[] = {{63.9, 63, 64},   {-63.9, -63, -64}, {16.5, 16, 17},   {-2.5, -2, -2},    {-0.6, 0, -1},
                 {1e30, MAX, MAX}, {-1e30, MIN, MIN}, {INFINITE, 0, 0}, {-INFINITE, 0, 0}, {NOT_A_NUMBER, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(toInt(each.value), each.truncated) << each.value;
        EXPECT_EQ(roundToInt(each.value), each.rounded) << each.value;
    }
}

TEST(Number, IsWrittenInItsShortestFormAndReadStrictly) {
    EXPECT_EQ(concat(26.0, ' ', 37.5, ' ', 0.1 + 0.2, ' ', -0.0, ' ', 7, ' ', NOT_A_NUMBER),
              "26 37.5 0.30000000000000004 0 7 NaN");
    EXPECT_EQ(parseNumber(" 0xFF00 \n"), 0xFF00);
    EXPECT_EQ(parseNumber("-4.5e1"), -45);
    EXPECT_EQ(parseNumber(""), 0);
    for (const char* text : {"12 feet", "inf", "1.2.3", "-"}) EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
}

TEST(Strings, CountCharactersAndSurviveBytesThatAreNotUtf8) {
    EXPECT_EQ(firstCharacters("90° Back-In", 3), "90°");
    // A broken sequence does not swallow what follows: "z" survives after \xC3. The two bytes of
    // the unfinished character at the end give one replacement each.
    EXPECT_EQ(decodeUtf8("a\xFF\xC3z\xE2\x82"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(toLower("ÉTÉ×Ł.QLX"), "été×ł.qlx");
}

} // namespace
} // namespace quillane
