/*
 * Sets values on a stepper and clicks its arrows, collecting each value it announces with a CHANGE
 * event in one string.
 */
#include "app/ui/controls/numeric_stepper.h"

#include "platform/kit/focus_manager.h"
#include "support/errors.h"
#include "support/themed_test.h"

namespace quillane::app {
namespace {

struct Stepper : ThemedTest {
    Stepper() {
        mainStage().listen(Event::CHANGE, stepper.get(), [this] { announced += concat(stepper->value(), " "); });
    }

    // Empties the string as it returns it, so each expectation covers only what was announced
    // since the last one.
    std::string heard() { return std::exchange(announced, {}); }

    static constexpr int LESS = 0, MORE = 1;
    std::shared_ptr<NumericStepper> stepper = mainStage().add<NumericStepper>();
    std::string announced;
};

TEST_F(Stepper, RoundsThenComparesThenClamps) {
    stepper->setMin(2);
    stepper->setMax(5);
    for (const double value : {2.25, 2.3, 2.24, 5.06, 7.0, 5.0}) stepper->setValue(value);
    // The first 2 comes from setMin(). Then 2.25 rounds to 2.3, the 2.3 that follows is no change,
    // and 5.06 becomes 5.1 and is clamped to 5. As 7 is compared before it is clamped, 5 is
    // announced again.
    EXPECT_EQ(heard(), "2 2.3 2.2 5 5 ");

    // A bound set beyond the other one pushes that one along, and the value with it.
    stepper->setMin(26);
    EXPECT_EQ(stepper->max(), 26);
    stepper->setMax(1.5);
    EXPECT_EQ(stepper->min(), 1.5);
    EXPECT_EQ(heard(), "26 1.5 ");
    EXPECT_TRUE(showsText("1.5"));

    stepper->throwRangeErrors = true;
    EXPECT_ERROR(stepper->setValue(9), RangeError, "Error NS3: Value 9 was outside of the range 1.5 to 1.5");
    EXPECT_EQ(heard(), "");
}

TEST_F(Stepper, ArrowsStepOffTheGridAndStopAtTheBounds) {
    stepper->setMax(3);
    stepper->setValue(2.3);
    for (const int arrow : {MORE, MORE, MORE, LESS}) clickPicture("Arrow", arrow);
    // A step adds 0.5 to the value as it stands, so 2.3 goes to 2.8 and not to 2.5. The second
    // step is cut to 3, and the third announces nothing.
    EXPECT_EQ(heard(), "2.3 2.8 3 2.5 ");
    EXPECT_TRUE(showsText("2.5"));
}

TEST_F(Stepper, ADisabledOneCannotBeReachedByTouchOrKeyboard) {
    kit::FocusManager::enable();
    stepper->setValue(1);
    stepper->setEnabled(false);
    // Enabling events must not bring a disabled stepper back to life.
    stepper->enableEvents();
    clickPicture("Arrow", MORE);
    pressKey(keys::TAB);
    pressKey(keys::SPACE);
    stepper->setEnabled(true);
    clickPicture("Arrow", MORE);
    EXPECT_EQ(heard(), "1 1.5 ");
}

} // namespace
} // namespace quillane::app
