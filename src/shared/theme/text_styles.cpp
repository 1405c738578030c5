// Text inputs, the numeric stepper, text areas and scrolling texts.
#include "platform/kit/passive/numeric_stepper.h"
#include "platform/kit/passive/scroll_text.h"
#include "platform/kit/text_input.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using kit::Insets;
using kit::Skin;
using kit::TextInput;

// The other text input styles, apart from the stepper's, call this first and then replace single
// parts of the look, so a part set here stays unless the caller writes over it. It reads textures
// and formats held by the theme, which must be filled in before any input is styled.
void BaseBrevantisTheme::setBaseTextInputStyles(TextInput& input) {
    TextInput::Look& look = input.editLook();
    look.skins =
        sized({wideControlSize, controlSize},
              {.normal = Skin::sliced(textInputTexture),
               .disabled = byEdition(Skin::sliced(backgroundDisabledSkinTextures), Skin::solid(BUTTON_DISABLED_COLOR)),
               .focused = Skin::sliced(textInputFocusedTexture)});
    // The skins are built unscaled above and adjusted here in one pass: the web edition scales the
    // texture, while the mobile one shifts the skin by -1 vertically.
    look.skins.transform([this](const Skin& skin) {
        return IS_WEB ? skin.withTextureScale(scale_) : skin.withOffset({0, -1});
    });
    look.gap = smallGutterSize;
    // The first argument of byEdition is the web value, so here the web edition has no padding and
    // the mobile one is padded left and right.
    look.padding = byEdition(Insets{}, Insets{.right = smallGutterSize, .left = smallGutterSize});
    look.promptFormat = promptFormat;
    look.promptAlign = HAlign::LEFT;
    look.textFormats = {.normal = inputFormat};
    look.textAlign = HAlign::CENTER;
    input.setMinWidth(controlSize);
    // With a controlSize of 40 this gives 40 on the web and 60 on mobile, taller than the
    // controlSize given to the skins.
    input.setMinHeight(controlSize * byEdition(1.0, 1.5));
    input.setMinTouchSize({controlSize, gridSize});
}

void BaseBrevantisTheme::setTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
}

// The base must run first, because it sets textFormats itself and would undo the red. The prompt
// keeps its usual colour.
void BaseBrevantisTheme::setRedTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
    input.editLook().textFormats = {.normal = redInputFormat};
}

// Emptying the skins leaves the sizes, padding and formats of the base in force, so the input
// takes up the same room without a background.
void BaseBrevantisTheme::setUntexturedTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
    input.editLook().skins = {};
}

void BaseBrevantisTheme::setSearchTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
    // The icons are scaled in both editions, unlike the skins, whose texture scale is set for the
    // web alone.
    input.editLook().icons = {.normal = textureValueTypeHandler(searchIconTexture).withTextureScale(scale_),
                              .disabled = textureValueTypeHandler(searchIconDisabledTexture).withTextureScale(scale_)};
}

// The labels are single spaces because the arrows come from the skins set in
// setNumericStepperButtonStyles.
void BaseBrevantisTheme::setNumericStepperStyles(kit::NumericStepper& stepper) {
    stepper.editLook() = {.direction = kit::Direction::HORIZONTAL, .decrementLabel = " ", .incrementLabel = " "};
}

// This does not build on setBaseTextInputStyles. It assigns a whole new look, so parts not named
// here, such as the gap and padding, fall back to their defaults.
void BaseBrevantisTheme::setNumericStepperTextInputStyles(TextInput& input) {
    const FontFace face = fontFace("Helvetica");
    input.editLook() = {.skins = sized({66, 20}, {.normal = scaled(textInputTexture),
                                                  .disabled = scaled(backgroundDisabledSkinTextures),
                                                  .focused = scaled(textInputFocusedTexture)}),
                        .textFormats = {.normal = {face, regularFontSize, DARK_TEXT_COLOR},
                                        .disabled = TextFormat{face, regularFontSize, DISABLED_TEXT_COLOR}},
                        .promptFormat = promptFormat};
    // The least sizes drop to zero so that they cannot compete with the small fixed limits that
    // follow.
    setLeastSizes(input, 0, 0);
    input.setMaxWidth(33);
    input.setMaxHeight(20);
    input.setHeight(20);
    // Digits alone and at most three of them: the largest number that can be typed is 999, and
    // neither a sign nor a decimal point is accepted.
    input.setCharacterFilter("0-9");
    input.setMaxChars(3);
}

void BaseBrevantisTheme::setNumericStepperButtonStyles(kit::Button& button) {
    const Skin arrow = Skin::picture(arrowTexture);
    // The style name must be on the button before it is styled. A button without it gets the arrow
    // unmirrored, as the increment button does.
    const bool pointsBack = button.hasStyleName(kit::NumericStepper::DECREMENT_BUTTON_STYLE_NAME);
    setSkinnedButtonStyles(button, {.normal = pointsBack ? arrow.mirrored() : arrow,
                                    .selected = Skin::solid(BUTTON_DOWN_COLOR),
                                    .selectedDisabled = Skin::sliced(buttonSelectedDisabledSkinTextures)});
}

// The shared scroller styles go first, so that the text formats and padding set here have the last
// word.
void BaseBrevantisTheme::setScrollTextStyles(kit::ScrollText& text) {
    setScrollerStyles(text);
    text.editTextLook() = {scrollTextTextFormat, scrollTextDisabledTextFormat};
    text.editLook().padding = {gutterSize, gutterSize + smallGutterSize, gutterSize, gutterSize};
}

void BaseBrevantisTheme::setTextAreaStyles(kit::TextArea& area) {
    setScrollerStyles(area);
    // The height is two controls, so an area starts out twice as tall as the skins of a
    // single-line input.
    area.editSkins() = sized({wideControlSize, controlSize * 2}, {.normal = scaled(backgroundInsetSkinTextures),
                                                                  .disabled = scaled(backgroundDisabledSkinTextures),
                                                                  .focused = scaled(backgroundFocusedSkinTextures)});
    area.editTextLook() = {scrollTextTextFormat, scrollTextDisabledTextFormat};
    area.editLook().padding = Insets::all(smallGutterSize);
}

} // namespace quillane::shared
