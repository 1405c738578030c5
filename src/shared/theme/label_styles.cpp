// Labels, and the texts inside other controls.
#include "platform/kit/label.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using kit::Label;
using kit::TextRenderer;

namespace {

/// Without a disabled format the text looks the same when disabled.
void setText(Label& label, TextRenderer::Look renderer, const TextFormat& format,
             std::optional<TextFormat> disabledFormat = {}) {
    // The look arrives by value, so filling in the formats here changes only this call's copy. The
    // finished copy then replaces the label's whole look, and any look setting made on the label
    // before this call is lost. Change single fields after the style function has run, not before
    // it.
    renderer.format = format;
    renderer.disabledFormat = disabledFormat;
    label.editLook() = renderer;
}

} // namespace

// Supplies the look that nearly every label style starts from, and the single source of the
// leading for all three alignments. Leading is 0.37 of the regular font size: a size of 20 gives
// 7.4. It stays tied to the regular size even when the label then takes a small or extra large
// format.
TextRenderer::Look BaseBrevantisTheme::textRendererFactory() const {
    // The web edition's leading follows the size before scaling.
    return {.leading = byEdition(webSettings_.fontBases.regularFontSize, regularFontSize) * 0.37};
}

// Takes only the leading from textRendererFactory. Another field set there would not reach centred
// or right-aligned text unless it is copied here and in rightRendererFactory too.
TextRenderer::Look BaseBrevantisTheme::centerRendererFactory() const {
    return {.align = HAlign::CENTER, .leading = textRendererFactory().leading};
}

TextRenderer::Look BaseBrevantisTheme::rightRendererFactory() const {
    return {.align = HAlign::RIGHT, .leading = textRendererFactory().leading};
}

void BaseBrevantisTheme::setLabelStyles(Label& label) {
    setText(label, textRendererFactory(), darkElementFormat, disabledElementFormat);
}

// Headings centre their text and pair the large format with a large disabled one, so the text
// keeps to the large formats when the control is disabled.
void BaseBrevantisTheme::setHeadingLabelStyles(Label& label) {
    setText(label, centerRendererFactory(), largeDarkElementFormat, largeDisabledElementFormat);
}

void BaseBrevantisTheme::setLightHeadingLabelStyles(Label& label) {
    setText(label, centerRendererFactory(), largeLightElementFormat, largeDisabledElementFormat);
}

// No disabled format is passed, so a disabled label of this style stays red.
void BaseBrevantisTheme::setRedLabelStyles(Label& label) {
    setText(label, textRendererFactory(), redElementFormat);
}

// Gives the same result as setLargeBoldLabelStyles. The two are registered apart: this one in each
// edition, the other for mobile only.
void BaseBrevantisTheme::setNumericLabelStyles(Label& label) {
    setText(label, textRendererFactory(), largeUIDarkElementFormat);
}

void BaseBrevantisTheme::setBoldLabelStyles(Label& label) {
    setText(label, textRendererFactory(), darkUIElementFormat);
}

void BaseBrevantisTheme::setItalicLabelStyles(Label& label) {
    setText(label, textRendererFactory(), italicElementFormat);
}

void BaseBrevantisTheme::setLightBoldLabelStyles(Label& label) {
    setText(label, textRendererFactory(), lightUIElementFormat);
}

void BaseBrevantisTheme::setBiggerBoldLabelStyles(Label& label) {
    setText(label, textRendererFactory(), mediumUIDarkElementFormat);
}

void BaseBrevantisTheme::setLargeBoldLabelStyles(Label& label) {
    setText(label, textRendererFactory(), largeUIDarkElementFormat);
}

void BaseBrevantisTheme::setPanelTitleLabelStyles(Label& label) {
    setText(label, textRendererFactory(), extraBoldElementFormat);
}

void BaseBrevantisTheme::setRedBiggerBoldLabelStyles(Label& label) {
    setText(label, textRendererFactory(), redMediumUIDarkElementFormat);
}

void BaseBrevantisTheme::setRedLargeBoldLabelStyles(Label& label) {
    setText(label, textRendererFactory(), largeUIRedElementFormat);
}

// Differs from setHeadingLabelStyles in alignment alone, so a change of heading format belongs in
// both.
void BaseBrevantisTheme::setRightHeadingLabelStyles(Label& label) {
    setText(label, rightRendererFactory(), largeDarkElementFormat, largeDisabledElementFormat);
}

void BaseBrevantisTheme::setTitleLabelStyles(Label& label) {
    setText(label, centerRendererFactory(), extraLargeBoldDarkElementFormat);
}

void BaseBrevantisTheme::setLightTitleLabelStyles(Label& label) {
    setText(label, centerRendererFactory(), extraLargeBoldLightElementFormat);
}

void BaseBrevantisTheme::setDetailLabelStyles(Label& label) {
    setText(label, textRendererFactory(), smallDarkElementFormat, smallDisabledElementFormat);
}

void BaseBrevantisTheme::setLiteLabelStyles(Label& label) {
    setText(label, textRendererFactory(), liteDarkElementFormat, disabledElementFormat);
}

void BaseBrevantisTheme::setRightLabelStyles(Label& label) {
    setText(label, rightRendererFactory(), darkElementFormat, disabledElementFormat);
}

void BaseBrevantisTheme::setCenterLabelStyles(Label& label) {
    setText(label, centerRendererFactory(), darkElementFormat, disabledElementFormat);
}

void BaseBrevantisTheme::setCenterDetailLabelStyles(Label& label) {
    setText(label, centerRendererFactory(), smallDarkElementFormat, smallDisabledElementFormat);
}

void BaseBrevantisTheme::setLightLabelStyles(Label& label) {
    setText(label, textRendererFactory(), lightElementFormat, disabledElementFormat);
}

// Builds its own look instead of using setText, with no leading and no disabled format. The size
// grows with the screen: a regularFontSize of 20 gives 20, 23 or 26.
void BaseBrevantisTheme::setHTMLLabelStyles(Label& label) {
    const double size = regularFontSize * byScreenSize(screenSize(), 1, 1.15, 1.3);
    label.editLook() = {.format = {fontFace(FONT_NAME), size, BLACK}, .leading = 0, .isHtml = true};
}

// Works on a bare text renderer, not a label, so it sets single properties and leaves the others
// as they were.
void BaseBrevantisTheme::setAlertMessageTextRendererStyles(TextRenderer& renderer) {
    renderer.setWordWrap(true);
    renderer.setFormat(lightElementFormat);
}

void BaseBrevantisTheme::setItemRendererAccessoryLabelRendererStyles(TextRenderer& renderer) {
    renderer.setFormat(lightElementFormat);
}

void BaseBrevantisTheme::setItemRendererIconLabelStyles(TextRenderer& renderer) {
    renderer.setFormat(lightElementFormat);
}

} // namespace quillane::shared
