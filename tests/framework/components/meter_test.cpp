/*
 * Checks how a meter turns a value into a bar of up to 500 units, and that it refuses bad ranges
 * and values without changing.
 */
#include "framework/components/meter.h"

#include "support/engine_test.h"
#include "support/errors.h"

namespace quillane::framework {
namespace {

using MeterTest = EngineTest;
using Limits = std::numeric_limits<int>;

Rect barOf(const Meter& meter) {
    return meter.children().back()->bounds();
}

TEST_F(MeterTest, TheBarShowsTheValuesShareOfTheRange) {
    // The bar's edge lies at 500 * (value - start) / (end - start): 0 in -10 to 30 gives 500 * 10
    // / 40 = 125. A value of 18 below a start of 20 reaches left to -100. The last range is wider
    // than an int can count.
    const struct {
        int start, end, value;
        double left, right;
    } cases[] = {
        {0, 100, 0, 0, 0},
        {0, 100, 100, 0, 500},
        {-10, 30, 0, 0, 125},
        {20, 30, 18, -100, 0},
        {-Limits::max(), Limits::max(), 0, 0, 250},
    };
    for (const auto& [start, end, value, left, right] : cases) {
        Meter meter("Speed", start, end);
        // Until a value is set the bar is full, right below the first child.
        EXPECT_EQ(barOf(meter), (Rect{0, meter.children().front()->height(), 500, 60}));
        meter.allowNegativeScale = true;
        meter.setValue(value);
        EXPECT_DOUBLE_EQ(barOf(meter).x, left);
        EXPECT_DOUBLE_EQ(barOf(meter).right(), right);
    }
}

TEST_F(MeterTest, RefusesWhatLiesOutsideTheRangeAndStaysAsItWas) {
    const std::string m1 = "Error M1: RangeStart must be less than RangeEnd";
    const std::string m2 = "Error M2: RangeEnd must be greater than RangeStart";
    EXPECT_ERROR(Meter("", 5, 5), ArgumentError, m2);
    EXPECT_ERROR(Meter("", Limits::max(), 5), ArgumentError, m1);

    Meter meter("Speed");
    meter.setValue(50);
    EXPECT_ERROR(meter.setRangeStart(100), ArgumentError, m1);
    EXPECT_ERROR(meter.setRangeEnd(0), ArgumentError, m2);
    EXPECT_THROW(meter.setValue(-1), ArgumentError);
    // Lets values below the start through, but not those above the end.
    meter.allowNegativeScale = true;
    EXPECT_ERROR(meter.setValue(150), ArgumentError, "Error M3: Value 150 is outside the range of 0 to 100");
    meter.setRangeEnd(200);
    EXPECT_EQ(meter.value(), 50);
    // Moving the end does not redraw the bar: 250 is still 50 of 100, where 50 of 200 would give
    // 125.
    EXPECT_EQ(barOf(meter).width, 250);
}

} // namespace
} // namespace quillane::framework
