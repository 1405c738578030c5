/*
 * Works out the four font sizes for the running edition and builds the theme's text formats from
 * them. Sizes flow one way: the edition's bases are multiplied by the scale and the font modifier,
 * rounded, stored in the theme, and then read by the formats. The scale, the modifier and the web
 * settings must therefore be in place before initializeFonts runs. A later change to any of them
 * reaches the formats when initializeFonts runs again.
 */
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

// For example, a base of 13 with a scale of 1 and a modifier of 1.25 gives 16.25, which is stored
// as 16.
void BaseBrevantisTheme::initializeFontSizes() {
    // The order is small, regular, large, extra large, as FontSizes declares them.
    constexpr FontSizes MOBILE_BASES{11, 13, 16, 20};
    // A modifier of zero or less would give text of no size or a negative one. The member itself
    // is corrected, so a second run neither warns nor needs the fallback.
    if (fontScaleModifier_ <= 0) {
        trace("[BaseBrevantisTheme] Warning: invalid fontScaleModifier. Using default of 1");
        fontScaleModifier_ = 1;
    }
    // The web bases come from the settings and can differ between applications, while the mobile
    // ones are fixed here.
    const FontSizes bases = byEdition(webSettings_.fontBases, MOBILE_BASES);
    // Rounding happens once, after both factors, so the error of one does not add to that of the
    // other. This local name hides the scaled that the styles apply to textures.
    const auto scaled = [this](double base) { return roundToInt(base * scale_ * fontScaleModifier_); };
    smallFontSize = scaled(bases.smallFontSize);
    regularFontSize = scaled(bases.regularFontSize);
    largeFontSize = scaled(bases.largeFontSize);
    extraLargeFontSize = scaled(bases.extraLargeFontSize);
}

void BaseBrevantisTheme::initializeFonts() {
    initializeFontSizes();
    // The mean is left unrounded: a regular size of 13 and a large one of 16 give 14.5. It must
    // follow initializeFontSizes, which sets both operands.
    const double mediumFontSize = (regularFontSize + largeFontSize) / 2;

    // The header takes the regular face and relies on size for its weight, while the control
    // formats below are bold or extra bold.
    headerElementFormat = {regularFontDescription, extraLargeFontSize, LIGHT_TEXT_COLOR};
    darkUIElementFormat = {boldFontDescription, regularFontSize, DARK_TEXT_COLOR};
    lightUIElementFormat = {boldFontDescription, regularFontSize, LIGHT_TEXT_COLOR};
    selectedUIElementFormat = {boldFontDescription, regularFontSize, SELECTED_TEXT_COLOR};
    lightUIDisabledElementFormat = {boldFontDescription, regularFontSize, DISABLED_TEXT_COLOR};
    darkUIDisabledElementFormat = {boldFontDescription, regularFontSize, DARK_DISABLED_TEXT_COLOR};
    redElementFormat = {boldFontDescription, regularFontSize, RED_TEXT_COLOR};
    mediumUIDarkElementFormat = {boldFontDescription, mediumFontSize, DARK_TEXT_COLOR};
    mediumUILightElementFormat = {boldFontDescription, mediumFontSize, LIGHT_TEXT_COLOR};
    redMediumUIDarkElementFormat = {boldFontDescription, mediumFontSize, RED_TEXT_COLOR};
    extraBoldElementFormat = {extraBoldFontDescription, mediumFontSize, DARK_TEXT_COLOR};
    largeUIDarkElementFormat = {boldFontDescription, largeFontSize, DARK_TEXT_COLOR};
    largeUILightElementFormat = {boldFontDescription, largeFontSize, LIGHT_TEXT_COLOR};
    largeUIRedElementFormat = {boldFontDescription, largeFontSize, RED_TEXT_COLOR};
    largeUISelectedElementFormat = {boldFontDescription, largeFontSize, SELECTED_TEXT_COLOR};
    largeUIDarkDisabledElementFormat = {boldFontDescription, largeFontSize, DARK_DISABLED_TEXT_COLOR};
    largeUILightDisabledElementFormat = {boldFontDescription, largeFontSize, DISABLED_TEXT_COLOR};
    extraLargeBoldDarkElementFormat = {boldFontDescription, extraLargeFontSize, DARK_TEXT_COLOR};
    extraLargeBoldLightElementFormat = {boldFontDescription, extraLargeFontSize, LIGHT_TEXT_COLOR};

    // From here on the regular face is the rule, with the lite and italic formats as the
    // exceptions.
    smallDarkElementFormat = {regularFontDescription, smallFontSize, DARK_TEXT_COLOR};
    smallLightElementFormat = {regularFontDescription, smallFontSize, LIGHT_TEXT_COLOR};
    smallDisabledElementFormat = {regularFontDescription, smallFontSize, DISABLED_TEXT_COLOR};
    darkElementFormat = {regularFontDescription, regularFontSize, DARK_TEXT_COLOR};
    lightElementFormat = {regularFontDescription, regularFontSize, LIGHT_TEXT_COLOR};
    disabledElementFormat = {regularFontDescription, regularFontSize, DISABLED_TEXT_COLOR};
    linkFormat = {regularFontDescription, regularFontSize, BLUE_TEXT_COLOR};
    liteDarkElementFormat = {liteFontDescription, regularFontSize, DARK_TEXT_COLOR};
    italicElementFormat = {italicFontDescription, regularFontSize, DARK_TEXT_COLOR};
    mediumDarkElementFormat = {regularFontDescription, mediumFontSize, DARK_TEXT_COLOR};
    mediumLightElementFormat = {regularFontDescription, mediumFontSize, LIGHT_TEXT_COLOR};
    largeDarkElementFormat = {regularFontDescription, largeFontSize, DARK_TEXT_COLOR};
    largeLightElementFormat = {regularFontDescription, largeFontSize, LIGHT_TEXT_COLOR};
    largeDisabledElementFormat = {regularFontDescription, largeFontSize, DISABLED_TEXT_COLOR};

    // The prompt has the same size as the typed text below, so an input does not change its text
    // size when the prompt gives way.
    promptFormat = {promptFontDescription, regularFontSize, MID_TEXT_COLOR};
    // The editors name their faces directly, so changing the face fields of ThemeFormats does not
    // affect them.
    inputFormat = {FontFace::SEMIBOLD, regularFontSize, DARK_TEXT_COLOR};
    redInputFormat = {FontFace::SEMIBOLD, regularFontSize, RED_TEXT_COLOR};
    scrollTextTextFormat = {FontFace::LIGHT, smallFontSize, DARK_TEXT_COLOR};
    scrollTextDisabledTextFormat = {fontFace("_sans"), regularFontSize, DISABLED_TEXT_COLOR};
}

} // namespace quillane::shared
