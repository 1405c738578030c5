/*
 * Adds the simulator's fonts, textures and control styles to those of the shared theme. Each
 * initialize hook runs the base's step first and then sets or registers its own part on top. The
 * text formats filled in initializeFonts are fields that the style setters and presetElementFormat
 * read later. Where a style is meant for the mobile edition only, the code falls back to the
 * base's result when IS_WEB holds.
 */
#include "app/theme/parking_theme.h"

#include "app/app_constants.h"
#include "app/globals.h"
#include "platform/kit/label.h"
#include "platform/kit/list.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

using kit::Button;
using kit::Skin;

namespace {

constexpr shared::FontSizes FONT_BASES{AppConstants::SMALL_FONT_BASE_SIZE, AppConstants::REGULAR_FONT_BASE_SIZE,
                                       AppConstants::LARGE_FONT_BASE_SIZE, AppConstants::EXTRA_LARGE_FONT_BASE_SIZE};
constexpr Color ROUND_BUTTON_COLOR = 0x882D30;

} // namespace

ParkingTheme::ParkingTheme(const AssetManager& assets, bool scaleToDPI)
    : BrevantisTheme(assets, {FONT_BASES, Globals::useDarkButtonFont()}, scaleToDPI) {}

ParkingTheme& ParkingTheme::install(const AssetManager& assets, bool scaleToDPI) {
    // The kit's share keeps the theme alive once this local one is gone, so the returned reference
    // depends on the theme staying installed.
    const auto theme = std::make_shared<ParkingTheme>(assets, scaleToDPI);
    kit::Theme::install(theme);
    return *theme;
}

const TextFormat& ParkingTheme::presetElementFormat() {
    // The cast yields null for a null pointer and also for a theme of another class, so both end
    // in the error.
    const auto* theme = dynamic_cast<ParkingTheme*>(current());
    if (!theme) throw IllegalOperationError("The theme has not been installed");
    return theme->presetElementFormat_;
}

void ParkingTheme::initializeFonts() {
    // Goes first because the formats below are built from inherited font descriptions and sizes.
    BrevantisTheme::initializeFonts();
    presetElementFormat_ = {boldFontDescription, regularFontSize, MID_TEXT_COLOR};
    largeItalicDarkElementFormat_ = {italicFontDescription, largeFontSize, DARK_TEXT_COLOR};
    customTextInputFormat_ = {FontFace::SEMIBOLD, regularFontSize, DARK_TEXT_COLOR};
}

void ParkingTheme::initializeTextures() {
    BrevantisTheme::initializeTextures();
    // Assigned after the base's step so that this texture is the one that stays; outside the
    // mobile edition the inherited one is left alone.
    if constexpr (IS_MOBILE) sliderNubTexture = applicationTexture("SliderNub");
}

void ParkingTheme::initializeStyleProviders() {
    BrevantisTheme::initializeStyleProviders();
    // The web edition stops here, so none of the style names below is registered in it.
    if constexpr (IS_WEB) return;
    setStyle<kit::TextInput>(STYLE_NAME_PRESET_NAME_TEXT_INPUT, &ParkingTheme::setPresetNameTextInputStyles);
    // The setters for pause, stop and rewind are inherited; only their binding to these names is
    // made here.
    setStyle<kit::ToggleButton>(STYLE_NAME_PAUSE_PLAY_BUTTON, &ParkingTheme::setPausePlayButtonStyles);
    setStyle<Button>(kit::Slider::THUMB_STYLE_NAME, &ParkingTheme::setSliderNubStyles);
    setStyle<Button>(STYLE_NAME_STEERING_SLIDER_NUB, &ParkingTheme::setSteeringSliderNubStyles);
    setStyle<Button>(STYLE_NAME_ACCELERATION_SLIDER_NUB, &ParkingTheme::setAccelerationSliderNubStyles);
    setStyle<Button>(STYLE_NAME_STOP_BUTTON, &ParkingTheme::setStopButtonStyles);
    setStyle<Button>(STYLE_NAME_REWIND_BUTTON, &ParkingTheme::setRewindButtonStyles);
    setStyle<kit::Label>(STYLE_NAME_LARGE_ITALIC_LABEL, &ParkingTheme::setLargeItalicLabelStyles);
    setStyle<kit::List>(STYLE_NAME_NO_BACKGROUND_LIST, &ParkingTheme::setNoBackgroundListStyles);
}

Skin ParkingTheme::transportIcon(std::string_view textureName) const {
    const Skin icon = BrevantisTheme::transportIcon(textureName);
    if constexpr (IS_WEB) return icon;
    // Both sides come from the natural width, whatever the height: a picture 40 wide at a scale of
    // 0.5 becomes 20 by 20.
    const double side = icon.naturalSize().width * themeScale();
    return icon.withSize(side, side).withSmoothing(Smoothing::TRILINEAR);
}

void ParkingTheme::setLargeItalicLabelStyles(kit::Label& label) {
    label.editLook().format = largeItalicDarkElementFormat_;
    // The same format again, so that disabling the label does not change its text.
    label.editLook().disabledFormat = largeItalicDarkElementFormat_;
}

void ParkingTheme::setNoBackgroundListStyles(kit::Scroller& list) {
    setBareListStyles(list);
}

void ParkingTheme::setPickerListButtonStyles(Button& button) {
    BrevantisTheme::setPickerListButtonStyles(button);
    if constexpr (IS_WEB) return;
    Button::Look& look = button.editLook();
    // Tied to the list height, so the icons follow if that constant changes.
    look.icons = square(AppConstants::PICKER_LIST_HEIGHT_MOBILE - 2, look.icons);
    look.iconOffset = {-1, 0};
    look.padding.right = 0;
}

// Divides three grid units by the mean of 1 and the theme scale. With a grid of 20 and a scale of
// 0.5 that is 60 / 0.75 = 80; at a scale of 1 it is 60.
double ParkingTheme::nubSide() const {
    // On a larger screen the nub shrinks less than the other controls do.
    return toInt(gridSize * 3 / ((1 + themeScale()) / 2));
}

void ParkingTheme::setSliderNubStyles(Button& button) {
    BrevantisTheme::setSliderNubStyles(button);
    if constexpr (IS_WEB) return;
    // Only the normal state turns green; the other skins stay as the base's style left them.
    button.editLook().skins.normal.color = GREEN;
    button.setSize(nubSide(), nubSide());
}

void ParkingTheme::setNubWithIcon(Button& button, std::string_view textureName) {
    setSliderNubStyles(button);
    // The icon takes half the side of the nub, so 80 gives 40. Both users of this method are
    // registered only outside the web edition, where setSliderNubStyles has already given the
    // button that same side.
    button.setIcon(Skin::picture(applicationTexture(textureName)).withSize(nubSide() / 2, nubSide() / 2));
}

void ParkingTheme::setSteeringSliderNubStyles(Button& button) {
    setNubWithIcon(button, "SteeringIcon");
}

void ParkingTheme::setAccelerationSliderNubStyles(Button& button) {
    setNubWithIcon(button, "GasPedalIcon");
}

void ParkingTheme::setRoundButtonStyles(Button& button) {
    if constexpr (IS_WEB) return BrevantisTheme::setRoundButtonStyles(button);
    // One texture serves all the states and only the tint differs; pressed and selected share the
    // dark one.
    const Skin disc = Skin::picture(roundButtonTexture), dark = disc.withTint(DARK_BACKGROUND_COLOR);
    setNarrowButtonStyles(button, {.normal = disc.withTint(ROUND_BUTTON_COLOR), .down = dark, .selected = dark});
    // Must follow setNarrowButtonStyles, which styles the whole button; label formats not named
    // here remain as it leaves them.
    button.editLook().labelFormats.normal = lightUIElementFormat;
    button.editLook().labelFormats.down = lightUIElementFormat;
}

void ParkingTheme::setPresetNameTextInputStyles(kit::TextInput& input) {
    setBaseTextInputStyles(input);
    kit::TextInput::Look& look = input.editLook();
    // Replaces the whole set rather than one member, so formats that the base style gave to other
    // states fall back to their defaults.
    look.textFormats = {.normal = customTextInputFormat_};
    look.textAlign = HAlign::LEFT;
    look.padding.left = 10;
}

} // namespace quillane::app
