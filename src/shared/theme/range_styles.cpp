// Progress bars, sliders and toggle switches: the controls that have a track.
#include "platform/kit/passive/toggle_switch.h"
#include "platform/kit/progress_bar.h"
#include "platform/kit/slider.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using kit::Button;
using kit::Skin;

// The web edition's slider tracks are partly see-through at 0.6, the others opaque. Toggle switch
// tracks pass their own alpha of 1 and do not follow this value.
constexpr double SLIDER_TRACK_ALPHA = byEdition(0.6, 1.0);

// Picks sizes by the bar's direction, which must be set beforehand. The long side takes
// wideControlSize and the short side is based on smallControlSize.
void BaseBrevantisTheme::setProgressBarStyles(kit::ProgressBar& bar) {
    const Skin background = scaled(backgroundSkinTextures), disabled = scaled(backgroundDisabledSkinTextures);
    const Skin fill = Skin::solid(PROGRESS_FILL_COLOR);
    kit::ProgressBar::Look& look = bar.editLook();
    if (bar.direction() == kit::Direction::VERTICAL) {
        look.backgrounds = sized({smallControlSize, wideControlSize}, {.normal = background, .disabled = disabled});
        look.fills.normal = fill.withSize(smallControlSize, smallControlSize);
    } else {
        look.backgrounds = {.normal = background.withSize(wideControlSize, smallControlSize * byEdition(0.75, 1.0)),
                            .disabled = disabled.withSize(wideControlSize, smallControlSize)};
        // The fill starts 1 wide, so a nearly empty bar can show a short fill. Its thickness is
        // three quarters of the control: a smallControlSize of 24 gives 18.
        look.fills.normal = fill.withSize(1, smallControlSize * 0.75);
    }
    // Set after the branch because it is the same for both directions.
    look.fills.disabled = scaled(buttonDisabledSkinTextures).withSize(smallControlSize, smallControlSize);
    look.padding = kit::Insets::all(3);
}

// Shared by the green and red gauges. It replaces the backgrounds and fills outright and gives
// only the normal state, so nothing from setProgressBarStyles is needed first.
void BaseBrevantisTheme::setGaugeStyles(kit::ProgressBar& bar, Color background, Color fill) {
    bar.editLook().backgrounds = square(smallControlSize, {.normal = Skin::solid(background)});
    // The fill's length is that of an empty gauge, whichever way it runs.
    const bool isVertical = bar.direction() == kit::Direction::VERTICAL;
    // The side along the bar is 1 and the other is full: with a smallControlSize of 24, a vertical
    // gauge gets 24 by 1 and a horizontal one 1 by 24.
    bar.editLook().fills =
        sized(isVertical ? Size{smallControlSize, 1} : Size{1, smallControlSize}, {.normal = Skin::solid(fill)});
}

void BaseBrevantisTheme::setBarGaugeProgressBarStyles(kit::ProgressBar& bar) {
    setGaugeStyles(bar, FADED_GREEN, GREEN);
}

void BaseBrevantisTheme::setRedBarGaugeProgressBarStyles(kit::ProgressBar& bar) {
    setGaugeStyles(bar, FADED_RED, RED);
}

// Sets nothing but the names of the two tracks, chosen by direction. Their looks come from the
// functions registerRangeStyles ties to those names, so the slider's direction must be known
// before it is styled.
void BaseBrevantisTheme::setSliderStyles(kit::Slider& slider) {
    const bool isVertical = slider.direction() == kit::Direction::VERTICAL;
    kit::Slider::Look& look = slider.editLook();
    look.minimumTrackStyleName =
        isVertical ? THEME_NAME_VERTICAL_SLIDER_MINIMUM_TRACK : THEME_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK;
    look.maximumTrackStyleName =
        isVertical ? THEME_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK : THEME_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK;
}

// One skin recipe for slider and switch tracks. The alpha applies to the disabled skin too, so a
// see-through track stays so when disabled.
void BaseBrevantisTheme::setTrackStyles(Button& track, Size size, double alpha) {
    track.editLook().skins = sized(size, {.normal = scaled(backgroundSkinTextures).withAlpha(alpha),
                                          .disabled = scaled(backgroundDisabledSkinTextures).withAlpha(alpha)});
    track.editLook().hasLabel = false;
}

void BaseBrevantisTheme::setHorizontalSliderMinimumTrackStyles(Button& track) {
    setTrackStyles(track, {wideControlSize, controlSize}, SLIDER_TRACK_ALPHA);
}

// Both tracks look the same, so the thumb's place is what shows the value.
void BaseBrevantisTheme::setHorizontalSliderMaximumTrackStyles(Button& track) {
    setHorizontalSliderMinimumTrackStyles(track);
}

void BaseBrevantisTheme::setVerticalSliderMinimumTrackStyles(Button& track) {
    // The width is a full controlSize on the web but only smallGutterSize otherwise, which makes a
    // much thinner track there.
    setTrackStyles(track, {byEdition(controlSize, smallGutterSize), wideControlSize}, SLIDER_TRACK_ALPHA);
}

void BaseBrevantisTheme::setVerticalSliderMaximumTrackStyles(Button& track) {
    setVerticalSliderMinimumTrackStyles(track);
}

// Only an enabled switch marks the selected side with its own text format; both disabled states
// share one.
void BaseBrevantisTheme::setToggleSwitchStyles(kit::ToggleSwitch& toggle) {
    toggle.editLook().labelFormats = {.normal = lightUIElementFormat,
                                      .disabled = lightUIDisabledElementFormat,
                                      .selected = selectedUIElementFormat,
                                      .selectedDisabled = lightUIDisabledElementFormat};
}

void BaseBrevantisTheme::setToggleSwitchTrackStyles(Button& track) {
    // Rounding keeps the width whole: a controlSize of 27 gives 67.5, which becomes 68.
    setTrackStyles(track, {std::round(controlSize * 2.5), controlSize}, 1);
}

} // namespace quillane::shared
