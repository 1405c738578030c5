/*
 * Installs the theme on screens of three sizes and checks the looks that controls get from it. A
 * control is put on the stage, named and validated, and its skin, icon, text format or size is
 * then read back. Figures differ by edition: byEdition() takes the web value first and the mobile
 * one second. restartOn() begins again for another screen before the figures are compared. The
 * later tests cover which style name wins, what happens on installing and disposing, and which
 * calls need a theme.
 */
#include "app/theme/parking_theme.h"

#include "control_sheet/specimens.h"
#include "platform/kit/defaults.h"
#include "platform/kit/header.h"
#include "platform/kit/label.h"
#include "platform/kit/passive/numeric_stepper.h"
#include "platform/kit/picker_list.h"
#include "platform/kit/progress_bar.h"
#include "platform/kit/slider.h"
#include "support/errors.h"
#include "support/themed_test.h"

namespace quillane::app {
namespace {

using shared::ScreenSize;
using testing::ElementsAreArray;

class ParkingThemeTest : public ThemedTest {
protected:
    // The style name has to be there before validate(), which applies the styling. The stage keeps
    // the control, so the reference outlives this call.
    template <class Kind>
    Kind& styled(std::string_view styleName = {}) {
        const auto control = mainStage().add<Kind>();
        control->setStyleName(styleName);
        control->validate();
        return *control;
    }
};

TEST_F(ParkingThemeTest, SizesFollowTheEditionAndTheScreen) {
    struct Figures {
        ScreenSize screenSize;
        std::string_view scale;
        std::vector<double> metrics, fontSizes;
        double themeScale, leading, htmlSize, headerHeight, nubSide;
    };
    // The sizes at theme scale 1. The pop-up size of 828 becomes 828 × 2/3 = 552 on the medium
    // screen and 414 at one half.
    const std::vector<double> fullMetrics{33, 8, 17, 42, 33, 828, 17, 6, 133};
    const Figures web{ScreenSize::SMALL, "1.5", fullMetrics, {14, 17, 18, 26}, 1, 4.07, 17, 39.6, 99};
    const Figures small{ScreenSize::SMALL, "1.5", fullMetrics, {17, 20, 24, 30}, 1, 7.4, 20, 60, 99};
    const Figures medium{
        ScreenSize::MEDIUM, "1", {22, 5, 11, 28, 22, 552, 11, 4, 88}, {14, 16, 20, 25}, 2.0 / 3, 5.92, 18.4, 58, 79};
    const Figures large{
        ScreenSize::LARGE, "0.75", {17, 4, 8, 21, 17, 414, 8, 3, 67}, {12, 15, 18, 23}, 0.5, 5.55, 19.5, 48, 68};

    for (const auto& [inches, mobile] :
         {std::pair{SMALL_SCREEN, small}, {MEDIUM_SCREEN, medium}, {LARGE_SCREEN, large}}) {
        SCOPED_TRACE(inches);
        restartOn(inches);
        // The web figures hold for all three screens; on mobile the expectation changes with the
        // size.
        const Figures expected = byEdition(web, mobile);
        const auto& theme = ParkingTheme::instance();
        const shared::ThemeMetrics& m = theme.metrics();
        const shared::FontSizes& f = theme.fontSizes();
        EXPECT_THAT(expected.metrics, ElementsAreArray({m.gridSize, m.smallGutterSize, m.gutterSize, m.controlSize,
                                                        m.smallControlSize, m.popUpFillSize, m.calloutBackgroundMinSize,
                                                        m.scrollBarGutterSize, m.wideControlSize}));
        EXPECT_THAT(expected.fontSizes,
                    ElementsAreArray({f.smallFontSize, f.regularFontSize, f.largeFontSize, f.extraLargeFontSize}));
        EXPECT_EQ(device.logLines.back(), concat(byEdition("", "[BaseBrevantisTheme] "), "SCALE: ", expected.scale));
        EXPECT_EQ(theme.screenSize(), expected.screenSize);
        EXPECT_DOUBLE_EQ(theme.themeScale(), expected.themeScale);
        EXPECT_DOUBLE_EQ(kit::defaults().textLeading, expected.leading);
        EXPECT_EQ(ParkingTheme::presetElementFormat(), (TextFormat{FontFace::BOLD, expected.fontSizes[1], 0x777777}));

        EXPECT_DOUBLE_EQ(styled<kit::Label>("html-label").look().format.size, expected.htmlSize);
        // Halfway between regular and large: 17.5 on the web, 22 on a small mobile screen.
        EXPECT_EQ(styled<kit::Label>("bigger-bold-label").look().format.size,
                  (expected.fontSizes[1] + expected.fontSizes[2]) / 2);
        EXPECT_DOUBLE_EQ(styled<kit::Header>().height(), expected.headerHeight);
        EXPECT_EQ(styled<kit::Slider>().thumb().size(), (Size{expected.nubSide, expected.nubSide}));
        // The 8 is not scaled: 79.68 at scale 1, 43.84 at one half.
        EXPECT_DOUBLE_EQ(styled<kit::Button>(byEdition("stop-button", "styleNameStopButton")).width(),
                         71.68 * expected.themeScale + 8);
    }
}

TEST_F(ParkingThemeTest, MakesEveryRegistrationOfItsEdition) {
    // On mobile nine registrations come on top of the base theme's 107, as the second count shows;
    // on the web the base makes all 109.
    EXPECT_EQ(ParkingTheme::instance().registrationCount(), byEdition(109, 107 + 9));
    // Installing the base alone takes the place of the theme, and instance() then answers with it.
    kit::Theme::install(
        std::make_shared<shared::BrevantisTheme>(framework::AssetLoader::assets(), ParkingTheme::WebSettings{}));
    EXPECT_EQ(ParkingTheme::instance().registrationCount(), byEdition(109, 107));
}

TEST_F(ParkingThemeTest, EveryStyleCanBeDrawnInEveryStateAndCutsNoTextShort) {
    for (const double inches : {SMALL_SCREEN, MEDIUM_SCREEN, LARGE_SCREEN}) {
        restartOn(inches);
        const auto specimens = control_sheet::collectSpecimens(*this);
        // One specimen to each registration, so a style added without a specimen shows up here.
        EXPECT_EQ(std::ssize(specimens), ParkingTheme::instance().registrationCount());
        for (const control_sheet::Specimen& specimen : specimens) {
            SCOPED_TRACE(concat(specimen.caption, " on ", inches, " inches"));
            for (const control_sheet::Picture& picture : specimen.pictures) {
                EXPECT_FALSE(picture.items.empty());
                for (const DrawItem& item : picture.items) {
                    if (!item.text) continue;
                    // U+2026 is the ellipsis that stands for text cut short.
                    EXPECT_THAT(item.text->text(), testing::Not(testing::HasSubstr("\u2026")));
                    EXPECT_GE(item.text->glyphs().front().format.size,
                              ParkingTheme::instance().fontSizes().smallFontSize);
                }
            }
        }
    }
}

TEST_F(ParkingThemeTest, ALabelIsInTheMiddleOfAButtonWithUnevenPadding) {
    kit::Button& button = styled<kit::Button>("link-button");
    button.setLabel("Rig");
    button.validate();
    EXPECT_NEAR(centerOf(*button.children().front()).y, centerOf(button).y, 0.5);
}

TEST_F(ParkingThemeTest, ArrowsAndGaugesFollowTheirDirection) {
    EXPECT_TRUE(styled<kit::Button>(kit::NumericStepper::DECREMENT_BUTTON_STYLE_NAME).currentSkin().isMirrored);
    EXPECT_FALSE(styled<kit::Button>(kit::NumericStepper::INCREMENT_BUTTON_STYLE_NAME).currentSkin().isMirrored);

    const auto gauge = std::make_shared<kit::ProgressBar>(kit::Direction::VERTICAL);
    gauge->setStyleName("bar-gauge");
    gauge->validate();
    // The fill follows the direction: a vertical gauge that has been given no value is 1 high.
    EXPECT_EQ(gauge->fillBox().height, 1);
}

TEST_F(ParkingThemeTest, ANameCountsOnlyOnItsOwnKindAndReplacesTheDefault) {
    const kit::Skin usual = styled<kit::Button>().currentSkin();
    EXPECT_EQ(usual, kit::Skin::solid(0x3F3F3B).withSize(42, 42));
    // A name registered for another kind of control is ignored, and the default look stays.
    EXPECT_EQ(styled<kit::ToggleButton>("setup-button").currentSkin(), usual);
    EXPECT_EQ(styled<kit::Button>("round-button").currentSkin(), usual);
    // No skin at all, so the named style stands instead of the default rather than on top of it.
    EXPECT_FALSE(styled<kit::Button>("icon-button").currentSkin());

    kit::Label& label = styled<kit::Label>("lite-label");
    const kit::Label::Look plain = label.look();
    EXPECT_EQ(plain.format, styled<kit::Label>().look().format);
    // Later names are laid over earlier ones. Taking italic away leaves the heading's centring,
    // and taking that away leads back to the plain look, so nothing sticks from a removed name.
    label.addStyleName("heading-label");
    label.addStyleName("italic-label");
    EXPECT_EQ(label.look().format.face, FontFace::ITALIC);
    label.removeStyleName("italic-label");
    EXPECT_EQ(label.look().align, HAlign::CENTER);
    label.removeStyleName("heading-label");
    EXPECT_EQ(label.look().format, plain.format);
    EXPECT_EQ(label.look().align, HAlign::LEFT);
}

TEST_F(ParkingThemeTest, TheMobileEditionOverridesAndReplacesStylesOfTheBase) {
    const kit::Button::Look& round = styled<kit::ToggleButton>("round-button").look();
    // The web keeps the base's red here and in the next check; mobile has its own colour, and a
    // different one where the second argument is true.
    EXPECT_EQ(round.skins.normal.color, byEdition(0xCC0000u, 0x882D30u));
    EXPECT_EQ(round.skins.valueFor(kit::State::UP, true).color, byEdition(0xCC0000u, 0x3F3F3Bu));
    EXPECT_EQ(round.labelFormats.valueFor(kit::State::DOWN).color, byEdition(0x1A1816u, 0xFFFFFFu));

    EXPECT_EQ(styled<kit::Button>(kit::PickerList::BUTTON_STYLE_NAME).currentIcon().naturalSize().width,
              byEdition(28, 48));

    const kit::Skin nub = styled<kit::Slider>().thumb().currentSkin();
    EXPECT_EQ(nub.texture->name, "SliderNub");
    EXPECT_EQ(nub.color, byEdition(0xFFFFFFu, 0x8BCB5Cu));
}

TEST_F(ParkingThemeTest, AReplayIconKeepsTheStageWidthOfItsStyling) {
    mainStage().setStageSize(800, 600);
    auto& button = styled<kit::ToggleButton>(byEdition("pause-play-button", "styleNamePausePlayButton"));
    EXPECT_EQ(button.currentIcon().texture->name, "PauseButton");
    mainStage().setStageSize(1600, 600);
    // The play icon appears after the stage has doubled, and its width of 56 still belongs to the
    // 800 at styling.
    button.setSelected(true);
    frames();
    EXPECT_EQ(button.currentIcon().texture->name, "PlayButton");
    EXPECT_DOUBLE_EQ(button.currentIcon().naturalSize().width, 56);
}

TEST_F(ParkingThemeTest, SetsUpOnceInstalledAndMendsAnInvalidFontModifier) {
    struct Careless : shared::BrevantisTheme {
        using BrevantisTheme::BrevantisTheme;
        // Called during install(), when instance() already answers with this theme.
        void initializeScale() override {
            EXPECT_EQ(&instance(), this);
            // Rejected with a warning and replaced by 1, so font sizes do not collapse to 0.
            fontScaleModifier_ = 0;
        }
    };
    const auto theme =
        std::make_shared<Careless>(framework::AssetLoader::assets(), Careless::WebSettings{{9, 11, 12, 17}});
    double sizeOnComplete = 0;
    // Listens before install(), as COMPLETE is sent from within it.
    theme->listen(Event::COMPLETE, theme.get(), [&] { sizeOnComplete = theme->fontSizes().regularFontSize; });
    kit::Theme::install(theme);
    // With the modifier back at 1, the web takes 11 × 1.5 = 16.5 as 17; mobile keeps its own 20
    // and leaves the web sizes aside.
    EXPECT_EQ(sizeOnComplete, byEdition(17, 20));
    EXPECT_TRUE(hasLogged("Warning: invalid fontScaleModifier. Using default of 1"));

    theme->dispose();
    EXPECT_FALSE(styled<kit::Button>().currentSkin());
}

TEST_F(ParkingThemeTest, SaysWhatIsMissing) {
    // A fresh engine has no theme installed, which is what makes both calls throw.
    startEngine();
    EXPECT_THROW(ParkingTheme::instance(), IllegalOperationError);
    EXPECT_THROW(ParkingTheme::presetElementFormat(), IllegalOperationError);
    // Not so the application's pictures, which come from beside the program: what would wear one draws nothing.
    EXPECT_NO_THROW(ParkingTheme::install(framework::AssetLoader::assets()));
}

} // namespace
} // namespace quillane::app
