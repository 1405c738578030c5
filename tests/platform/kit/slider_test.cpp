/*
 * Works a vertical slider with several fingers and checks its value, the places of its parts and
 * the events around each interaction, then checks how a progress bar fills. The slider is built so
 * that one unit on the stage is one unit of value, with 0 at y = 230, so a value can be read off a
 * coordinate as 230 - y. An interaction is heard as a begin, a change if the value moved, and an
 * end.
 */
#include "platform/kit/slider.h"

#include "platform/kit/control_fixture.h"
#include "platform/kit/progress_bar.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {
namespace {

using testing::ElementsAre;

struct SliderTest : ControlFixture {
    /// Its thumb's centre goes from y = 330 at -100 to y = 130 at 100.
    std::shared_ptr<Slider> sliderAt(double centerX) {
        const auto made = mainStage().add<Slider>(Direction::VERTICAL);
        made->setRange(-100, 100);
        // Negative padding lets the thumb run 20 past each end of the track. It spans 80 to 380,
        // which leaves 200 of travel for a range of 200.
        made->setMinimumPadding(-20);
        made->setMaximumPadding(-20);
        made->thumb().setSize(100, 100);
        made->minimumTrack().setWidth(8);
        made->maximumTrack().setWidth(8);
        made->setPosition(centerX - 50, 100);
        made->setHeight(260);
        made->validate();
        return made;
    }

    SliderTest() {
        record(*slider, Slider::BEGIN_INTERACTION, "begin");
        record(*slider, Event::CHANGE, "change");
        record(*slider, Slider::END_INTERACTION, "end");
    }

    std::shared_ptr<Slider> slider = sliderAt(100);
};

TEST_F(SliderTest, TwoSlidersFollowAFingerEachAndKeepItsHoldOnTheThumb) {
    const auto other = sliderAt(900);
    // Takes the thumb 30 below its centre. The value stays 0, and this offset is kept while
    // dragging.
    pressPointer(1, {100, 260});
    pressPointer(2, {900, 230});
    EXPECT_EQ(slider->value(), 0);
    movePointer(1, {400, 210});
    movePointer(2, {900, 590});
    // A third finger on a track whose thumb is already held changes nothing.
    pressPointer(3, {100, 350});
    releasePointer(3, {100, 350});
    frames();
    EXPECT_EQ(slider->value(), 50);
    // A move of 360 down is held at the end of the range.
    EXPECT_EQ(other->value(), -100);
    EXPECT_BOX(slider->thumb().boundsIn(nullptr), 50, 130, 100, 100);
    // The two tracks meet at the thumb's centre, y = 180.
    EXPECT_BOX(slider->maximumTrack().boundsIn(nullptr), 96, 100, 8, 80);
    EXPECT_BOX(slider->minimumTrack().boundsIn(nullptr), 96, 180, 8, 180);
    EXPECT_EQ(other->thumb().boundsIn(nullptr).bottom(), 380);

    releasePointer(1, {400, 210});
    EXPECT_THAT(takeHeard(), ElementsAre("begin", "change", "end"));
    EXPECT_TRUE(other->isDragging());
}

TEST_F(SliderTest, APressOnTheTrackJumpsThereUnlessTheTracksAreHidden) {
    click({120, 310});
    // 230 - 310 = -80. The touch is beside the track, which is only 8 wide, but still within the
    // slider's width.
    EXPECT_DOUBLE_EQ(slider->value(), -80);
    EXPECT_THAT(takeHeard(), ElementsAre("begin", "change", "end"));
    slider->setTracksVisible(false);
    click({100, 120});
    EXPECT_THAT(takeHeard(), ElementsAre());
}

TEST_F(SliderTest, AFingerThatLandsNearAnEndOfTheTrackPutsTheThumbAtThatEndOfTheTrack) {
    // Not at the end of the thumb's travel, which lies 20 beyond: there the thumb would wait for the finger.
    for (const auto& [landsAt, value] : {std::pair{355.0, -80.0}, {105.0, 80.0}}) {
        click({100, landsAt});
        EXPECT_DOUBLE_EQ(slider->value(), value) << landsAt;
        slider->setValue(0);
    }
}

TEST_F(SliderTest, AHeldTrackStepsByPagesUpToTheTouch) {
    slider->setTrackInteraction(Slider::TrackInteraction::BY_PAGE);
    slider->setLiveDragging(false);
    pressPointer(1, {100, 155});
    EXPECT_EQ(slider->value(), 20);
    frames(60);
    // The steps are 20, 40, 60 and then 75, the value under the finger, instead of 80.
    EXPECT_EQ(slider->value(), 75);
    releasePointer(1, {100, 155});
    // Without live dragging, the steps lead to a single change.
    EXPECT_THAT(takeHeard(), ElementsAre("begin", "change", "end"));
    slider->setValue(0);
    frames(60);
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(SliderTest, AnInteractionEndsOnceHoweverItsTouchIsLost) {
    const std::function<void()> losses[] = {[&] { engine().loseFocus(); }, [&] { slider->setEnabled(false); },
                                            [&] { slider->setVisible(false); }};
    for (const auto& lose : losses) {
        // Undoes the loss by disabling. Hiding comes last, so nothing has to show the slider
        // again.
        slider->setEnabled(true);
        pressPointer(1, {100, 230});
        lose();
        // This late release must not add a second end.
        releasePointer(1, {100, 230});
        EXPECT_THAT(takeHeard(), ElementsAre("begin", "end"));
    }
}

TEST_F(SliderTest, ThePartsGetTheirOwnStylesAndNeverTheDefaultButtons) {
    // Would be heard if a part were ever styled as an ordinary button.
    styleProvider<Button>().setDefaultFunction([this](Button&) { heard.push_back("default"); });
    for (const char* name : {"track", "nub"}) {
        styleProvider<Button>().setFunction(name, [this, name](Button&) { heard.push_back(name); });
    }
    styleProvider<Slider>().setDefaultFunction([](Slider& styled) { styled.editLook() = {"track", "track"}; });
    const auto styled = std::make_shared<Slider>();
    styled->setThumbStyleName("nub");
    mainStage().addChild(styled);
    frames();
    EXPECT_THAT(takeHeard(), testing::UnorderedElementsAre("track", "track", "nub"));
}

TEST_F(SliderTest, AProgressBarFillsTheRoomWithinItsPadding) {
    const auto bar = put<ProgressBar>({0, 0, 107, 10});
    bar->editLook() = {.fills = {Skin::solid(BLACK).withWidth(1)}, .padding = Insets::all(3)};
    const struct {
        double maximum, value, width;
    } cases[] = {{200, 0, 1}, {200, 100, 51}, {200, 999, 101}, {200, -5, 1}, {0, 0, 1}, {200, NOT_A_NUMBER, 1}};
    for (const auto& each : cases) {
        bar->setMaximum(each.maximum);
        bar->setValue(each.value);
        EXPECT_BOX(boxOf(drawn().at(0)), 3, 3, each.width, 4) << each.value;
    }
}

} // namespace
} // namespace quillane::kit
