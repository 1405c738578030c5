// Buttons and toggle buttons. Values for the selected states are set on both, since a plain button never shows them.
#include "platform/display/engine.h"
#include "platform/kit/button.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using kit::Button;
using kit::Insets;
using kit::Skin;

namespace {

// Sets left and right in one go and leaves top and bottom as they were, so it has to follow
// whatever call fills in the whole padding.
void setSidePadding(Button& button, double padding) {
    button.editLook().padding.left = button.editLook().padding.right = padding;
}

} // namespace

// Replaces the whole padding, not only the top and bottom that are passed in: both sides become
// gutterSize. The order inside the braces is top, right, bottom, left. gap and minGap get the same
// value here, so a style that wants another side padding or gap must set it after this call.
void BaseBrevantisTheme::setButtonSpacing(Button& button, double paddingTop, double paddingBottom) {
    Button::Look& look = button.editLook();
    look.padding = {paddingTop, gutterSize, paddingBottom, gutterSize};
    look.gap = look.minGap = smallGutterSize;
}

// Writes label formats, padding and least sizes but never the skins. The skins may therefore be
// set before or after it, while changes to the label formats or the padding must come after, or
// they are lost. The selected label format is not filled in here.
void BaseBrevantisTheme::setBaseButtonStyles(Button& button) {
    // The web build reads the choice from its settings each time a button is styled; the other
    // builds use a constant.
    const bool isDark = IS_WEB ? webSettings_.useDarkButtonFont : USE_DARK_BUTTON_FONT;
    Button::Look& look = button.editLook();
    // The down format is the opposite of the normal one: with isDark true a dark label turns light
    // while pressed, and with false a light one turns dark. The two disabled formats do not depend
    // on isDark.
    look.labelFormats = {.normal = isDark ? darkUIElementFormat : lightUIElementFormat,
                         .down = isDark ? lightUIElementFormat : darkUIElementFormat,
                         .disabled = lightUIDisabledElementFormat,
                         .selectedDisabled = darkUIDisabledElementFormat};
    // More room above than below: with a smallGutterSize of 10 the top gets 5 and the bottom 1.
    look.padding = {smallGutterSize * 0.5, gutterSize, smallGutterSize * 0.1, gutterSize};
    setLeastSizes(button, controlSize, gridSize);
}

// Does without setBaseButtonStyles because the button shows no label and so needs no formats; only
// the least sizes are repeated from there.
void BaseBrevantisTheme::setSimpleButtonStyles(Button& button) {
    button.editLook().skins = square(controlSize, {.normal = scaled(buttonUpSkinTextures),
                                                   .down = scaled(buttonDownSkinTextures),
                                                   .disabled = scaled(buttonDisabledSkinTextures)});
    button.editLook().hasLabel = false;
    setLeastSizes(button, controlSize, gridSize);
}

// The usual way to build a variant: the given skins replace the old set as a whole, then the base
// style fills in the rest. States that the caller leaves out of the skins do not keep a skin from
// an earlier style.
void BaseBrevantisTheme::setSkinnedButtonStyles(Button& button, const Skins& skins) {
    button.editLook().skins = square(controlSize, skins);
    setBaseButtonStyles(button);
}

// The selected state takes the same color as the down state, so a toggle that is switched on looks
// like one that is held down.
void BaseBrevantisTheme::setButtonStyles(Button& button) {
    setSkinnedButtonStyles(button, {.normal = Skin::solid(DARK_BACKGROUND_COLOR),
                                    .down = Skin::solid(BUTTON_DOWN_COLOR),
                                    .disabled = Skin::solid(BUTTON_DISABLED_COLOR),
                                    .selected = Skin::solid(BUTTON_DOWN_COLOR),
                                    .selectedDisabled = Skin::sliced(buttonSelectedDisabledSkinTextures)});
}

void BaseBrevantisTheme::setEmptyButtonStyles(Button& button) {
    setButtonStyles(button);
    // Must come after setButtonStyles, which ends by writing its own padding.
    button.editLook().padding = Insets::all(2);
}

// Shows permanently, as its normal skin, the color that setButtonStyles keeps for the down and
// selected states. No down skin is passed, so only the label format answers a press.
void BaseBrevantisTheme::setSelectedButtonStyles(Button& button) {
    setSkinnedButtonStyles(button,
                           {.normal = Skin::solid(BUTTON_DOWN_COLOR), .disabled = Skin::solid(BUTTON_DISABLED_COLOR)});
}

void BaseBrevantisTheme::setPaddedButtonStyles(Button& button) {
    setButtonStyles(button);
    Button::Look& look = button.editLook();
    // Only these two formats are replaced; the disabled ones stay as the base style set them.
    // Unlike the base style, normal is light and down is dark whatever isDark says.
    look.labelFormats.normal = largeLightElementFormat;
    look.labelFormats.down = largeDarkElementFormat;
    // Fixed numbers, 38 above and below and 45 at the sides, which do not follow the gutter sizes.
    look.padding = {38, 45, 38, 45};
}

void BaseBrevantisTheme::setCallToActionButtonStyles(Button& button) {
    setSkinnedButtonStyles(button, {.normal = scaled(buttonCallToActionUpSkinTextures),
                                    .down = scaled(buttonCallToActionDownSkinTextures),
                                    .disabled = scaled(buttonDisabledSkinTextures)});
}

// Has no skin for the normal state, so a background is given only for down and selected. The
// formats are written out instead of taken from setBaseButtonStyles, because there the normal
// format can turn dark through isDark.
void BaseBrevantisTheme::setQuietButtonStyles(Button& button) {
    Button::Look& look = button.editLook();
    look.skins =
        square(controlSize, {.down = scaled(buttonDownSkinTextures), .selected = scaled(buttonSelectedUpSkinTextures)});
    look.labelFormats = {.normal = lightUIElementFormat,
                         .down = darkUIElementFormat,
                         .disabled = lightUIDisabledElementFormat,
                         .selected = darkUIElementFormat,
                         .selectedDisabled = darkUIDisabledElementFormat};
    setButtonSpacing(button, smallGutterSize, smallGutterSize);
    setLeastSizes(button, controlSize, gridSize);
}

void BaseBrevantisTheme::setDangerButtonStyles(Button& button) {
    setSkinnedButtonStyles(button, {.normal = scaled(buttonDangerUpSkinTextures),
                                    .down = scaled(buttonDangerDownSkinTextures),
                                    .disabled = scaled(buttonDisabledSkinTextures)});
}

void BaseBrevantisTheme::setBackButtonStyles(Button& button) {
    setSkinnedButtonStyles(button, {.normal = Skin::solid(DARK_BACKGROUND_COLOR)});
    // Widens only the left side, after the base style has set both to gutterSize: with gutters of
    // 20 and 10 the left becomes 30 and the right stays 20.
    button.editLook().padding.left = gutterSize + smallGutterSize;
}

void BaseBrevantisTheme::setForwardButtonStyles(Button& button) {
    setSkinnedButtonStyles(button, {.normal = scaled(buttonForwardUpSkinTextures),
                                    .down = scaled(buttonForwardDownSkinTextures),
                                    .disabled = scaled(buttonForwardDisabledSkinTextures)});
    // The mirror image of the back button: the extra room goes to the right.
    button.editLook().padding.right = gutterSize + smallGutterSize;
}

// The skins are used as given, without square(), so no controlSize is forced on them. Afterwards
// the sides shrink from gutterSize to smallGutterSize, while the top and bottom of the base style
// remain.
void BaseBrevantisTheme::setNarrowButtonStyles(Button& button, const Skins& skins) {
    button.editLook().skins = skins;
    setBaseButtonStyles(button);
    setSidePadding(button, smallGutterSize);
}

void BaseBrevantisTheme::setRoundButtonStyles(Button& button) {
    // One picture serves both editions; only the tint differs.
    const Skin disc = Skin::picture(roundButtonTexture).withTint(byEdition(RESET_BUTTON_RED_COLOR, BLUE));
    setNarrowButtonStyles(button, {.normal = disc});
}

void BaseBrevantisTheme::setSliderNubStyles(Button& button) {
    setBaseButtonStyles(button);
    button.editLook().skins = {.normal = Skin::picture(sliderNubTexture)};
    // An outright size rather than a minimum: a gridSize of 40 gives a nub of 120 by 120.
    button.setSize(gridSize * 3, gridSize * 3);
}

void BaseBrevantisTheme::setResetButtonStyles(Button& button) {
    setNarrowButtonStyles(button, {.normal = Skin::solid(GO_BUTTON_GREEN_COLOR)});
}

// Sets measures only; skins and label formats are left to the caller. The stage width is read when
// the button is styled, so a later change of the stage reaches the button only if it is styled
// again.
void BaseBrevantisTheme::setBaseDayButtonStyles(Button& button) {
    const double width = mainStage().stageWidth() / 8.0;
    setButtonSpacing(button, smallGutterSize, smallGutterSize * 0.5);
    // Equal minimum and maximum pin the width to an eighth of the stage, whatever the label's
    // length: on a stage 800 wide each button is 100 wide.
    button.setMinWidth(width);
    button.setMaxWidth(width);
    button.setMinHeight(gridSize * 0.1);
    button.setMinTouchSize({gridSize * 2, gridSize * 0.1});
}

// The color goes into the normal skin only. Down and selected are told apart from normal by the
// light label format, so the color passed in should suit both dark and light text.
void BaseBrevantisTheme::setColoredDayButtonStyles(Button& button, Color color) {
    Button::Look& look = button.editLook();
    look.skins = square(gridSize, {.normal = Skin::solid(color)});
    look.labelFormats = {
        .normal = mediumDarkElementFormat, .down = mediumUILightElementFormat, .selected = mediumUILightElementFormat};
    setBaseDayButtonStyles(button);
}

void BaseBrevantisTheme::setDayButtonStyles(Button& button) {
    setColoredDayButtonStyles(button, BUTTON_DISABLED_COLOR);
}

void BaseBrevantisTheme::setOldDayButtonStyles(Button& button) {
    setColoredDayButtonStyles(button, WHITE);
}

// The side is 7 percent of the stage width at the time of the call, so a stage 1000 wide gives an
// icon of 70 by 70.
Skin BaseBrevantisTheme::transportIcon(std::string_view textureName) const {
    const double side = mainStage().stageWidth() * 0.07;
    return Skin::picture(applicationTexture(textureName)).withTint(DARK_TEXT_COLOR).withSize(side, side);
}

void BaseBrevantisTheme::setPausePlayButtonStyles(Button& button) {
    setIconButtonStyles(button);
    // The toggle's selected state decides the picture: PauseButton while it is not selected,
    // PlayButton once it is.
    button.editLook().icons = {.normal = transportIcon("PauseButton"), .selected = transportIcon("PlayButton")};
}

void BaseBrevantisTheme::setStopButtonStyles(Button& button) {
    setIconButtonStyles(button);
    button.setIcon(transportIcon("StopButton"));
}

void BaseBrevantisTheme::setRewindButtonStyles(Button& button) {
    setIconButtonStyles(button);
    button.setIcon(transportIcon("RewindButton"));
}

void BaseBrevantisTheme::setLightButtonStyles(Button& button) {
    setBaseButtonStyles(button);
    Button::Look& look = button.editLook();
    look.skins = square(gridSize, {.normal = Skin::solid(WHITE), .down = Skin::solid(BUTTON_DISABLED_COLOR)});
    // Overrides the choice made through isDark, since the white skin needs a dark label in every
    // build.
    look.labelFormats.normal = darkUIElementFormat;
    look.labelFormats.down = lightUIElementFormat;
}

void BaseBrevantisTheme::setLargeButtonStyles(Button& button) {
    setBaseButtonStyles(button);
    Button::Look& look = button.editLook();
    look.skins = {.normal = Skin::solid(byEdition(GO_BUTTON_GREEN_COLOR, SPLASH_SCREEN_GREEN))};
    look.labelFormats.normal = largeUILightElementFormat;
    look.labelFormats.down = largeUIDarkElementFormat;
    // Replaces the base padding with an even one, 20 on each side for a smallGutterSize of 10, so
    // it has to follow the base style.
    look.padding = Insets::all(smallGutterSize * 2);
}

void BaseBrevantisTheme::setIconButtonStyles(Button& button) {
    setBaseButtonStyles(button);
    button.editLook().skins = {}; // a button that is named once on the stage has had the default style
    // The press shows as a shrink, since there are no skins to change: an icon 100 wide is drawn
    // 85 wide while held.
    button.editLook().scaleWhenDown = 0.85;
    button.editLook().padding = Insets::all(4);
    // Repeats the call made by the base style with 0 in place of controlSize, so the order
    // matters: run earlier, it would be overwritten with controlSize again.
    setLeastSizes(button, 0, gridSize);
}

void BaseBrevantisTheme::setLinkButtonStyles(Button& button) {
    button.editLook().skins = {};
    button.editLook().labelFormats = {.normal = linkFormat};
    // The larger share goes above the text: 15.5 over 10 for a smallGutterSize of 10.
    setButtonSpacing(button, smallGutterSize * 1.55, smallGutterSize);
    setLeastSizes(button, controlSize, gridSize);
}

// Larger than an ordinary button, with gridSize where the base style has controlSize. All of its
// five skins are passed, so the selected states are covered for toggles in the group.
void BaseBrevantisTheme::setButtonGroupButtonStyles(Button& button) {
    Button::Look& look = button.editLook();
    look.skins = square(gridSize, {.normal = scaled(buttonUpSkinTextures),
                                   .down = scaled(buttonDownSkinTextures),
                                   .disabled = scaled(buttonDisabledSkinTextures),
                                   .selected = scaled(buttonSelectedUpSkinTextures),
                                   .selectedDisabled = scaled(buttonSelectedDisabledSkinTextures)});
    look.labelFormats = {.normal = largeUIDarkElementFormat,
                         .disabled = largeUIDarkDisabledElementFormat,
                         .selectedDisabled = largeUIDarkDisabledElementFormat};
    setButtonSpacing(button, smallGutterSize, smallGutterSize);
    setLeastSizes(button, gridSize, gridSize);
}

// Shared by check boxes and radio buttons, whose state shows in the icon. Skins and padding are
// not touched, and the icon set is replaced as a whole.
void BaseBrevantisTheme::setChoiceStyles(Button& button, const Skins& icons) {
    Button::Look& look = button.editLook();
    look.icons = icons;
    look.labelFormats = {.normal = lightUIElementFormat,
                         .disabled = lightUIDisabledElementFormat,
                         .selectedDisabled = lightUIDisabledElementFormat};
    look.gap = smallGutterSize;
    button.setMinTouchSize({gridSize, gridSize});
}

void BaseBrevantisTheme::setCheckStyles(Button& check) {
    // square() gives the six icons one common side, 20 or 15 by edition, so the pictures do not go
    // through scaled() as the radio icons do.
    setChoiceStyles(check,
                    square(byEdition(20, 15), {.normal = Skin::picture(checkUpIconTexture),
                                               .down = Skin::picture(checkDownIconTexture),
                                               .disabled = Skin::picture(checkDisabledIconTexture),
                                               .selected = Skin::picture(checkSelectedUpIconTexture),
                                               .selectedDown = Skin::picture(checkSelectedDownIconTexture),
                                               .selectedDisabled = Skin::picture(checkSelectedDisabledIconTexture)}));
}

void BaseBrevantisTheme::setRadioStyles(Button& radio) {
    setChoiceStyles(radio, {.normal = scaled(radioUpIconTexture),
                            .down = scaled(radioDownIconTexture),
                            .disabled = scaled(radioDisabledIconTexture),
                            .selected = scaled(radioSelectedUpIconTexture),
                            .selectedDown = scaled(radioSelectedDownIconTexture),
                            .selectedDisabled = scaled(radioSelectedDisabledIconTexture)});
    // Check boxes get only the touch size from setChoiceStyles; radio buttons get these least
    // sizes as well.
    setLeastSizes(radio, controlSize, gridSize);
}

void BaseBrevantisTheme::setTabStyles(Button& tab) {
    Button::Look& look = tab.editLook();
    look.skins = square(gridSize, {.normal = Skin::solid(DARK_BACKGROUND_COLOR),
                                   .down = Skin::solid(BUTTON_DOWN_COLOR),
                                   .disabled = Skin::solid(TAB_DISABLED_BACKGROUND_COLOR),
                                   .selected = Skin::solid(BUTTON_DOWN_COLOR),
                                   .selectedDisabled = scaled(tabSelectedDisabledSkinTextures)});
    look.labelFormats = {.normal = smallLightElementFormat,
                         .disabled = lightUIDisabledElementFormat,
                         .selected = smallDarkElementFormat,
                         .selectedDisabled = darkUIDisabledElementFormat};
    setButtonSpacing(tab, smallGutterSize * 1.8, smallGutterSize);
    // Takes a pair instead of one number, since the two directions differ: for a gridSize of 80 it
    // is 160 by 8.
    setLeastSizes(tab, {gridSize * 2, gridSize * 0.1});
}

} // namespace quillane::shared
