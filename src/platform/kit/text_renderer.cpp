/*
 * Keeps up to two layouts of one text: whole_ has it on unbroken lines and yields the natural
 * width, while fitted_, made when first needed, has it wrapped or shortened. Measuring also does
 * the fitting, because the height depends on which of the two is shown. The visibility of whole_
 * records that choice, and field() goes by it.
 */
#include "platform/kit/text_renderer.h"

#include <algorithm>

#include "platform/display/text_field.h"
#include "platform/kit/defaults.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

namespace {

constexpr std::u32string_view ELLIPSIS = U"\u2026";

/// The text with an ellipsis in place of the end of each line that is wider than `room`.
std::string truncated(const TextField& whole, double room) {
    const TextLayout& layout = whole.layout();
    const std::u32string characters = decodeUtf8(layout.text());
    const double roomBeforeEllipsis = room - TextLayout(encodeUtf8(ELLIPSIS), whole.options()).size().width;

    std::u32string kept;
    for (const TextLayout::Line& line : layout.lines()) {
        const auto begin = static_cast<std::size_t>(line.begin), end = static_cast<std::size_t>(line.end);
        if (line.box.width <= room) {
            kept.append(characters, begin, end - begin);
            continue;
        }
        // Ends after the last glyph with ink that fits, so that no space stands before the
        // ellipsis. With a room of 100 and an ellipsis 10 wide, glyphs may reach 90, counted from
        // the line's own left edge because alignment can shift it.
        std::size_t cut = begin;
        for (std::size_t i = begin; i < end; ++i) {
            const TextLayout::Glyph& glyph = layout.glyphs()[i];
            if (glyph.x + glyph.advance - line.box.x > roomBeforeEllipsis) break;
            if (glyph.hasInk) cut = i + 1;
        }
        kept.append(characters, begin, cut - begin);
        // A room narrower than the ellipsis leaves the line empty.
        if (roomBeforeEllipsis >= 0) kept += ELLIPSIS;
        // The cut loses the line's break, which must return to keep the line count.
        if (end > begin && characters[end - 1] == U'\n') kept += U'\n';
    }
    return encodeUtf8(kept);
}

} // namespace

TextRenderer::TextRenderer(std::string text) : text_(std::move(text)), whole_(add<TextField>()) {
    setHitArea(HitArea::BOX);
}

const TextField& TextRenderer::field() const {
    return whole_->visible() ? *whole_ : *fitted_;
}

void TextRenderer::applyStyles() {
    styleProvider<TextRenderer>().apply(*this);
}

Size TextRenderer::measure() {
    whole_->setText(text_);
    whole_->setOptions({.format = isEnabled() ? look_.format : look_.disabledFormat.value_or(look_.format),
                        .align = look_.align,
                        .leading = look_.leading.value_or(defaults().textLeading),
                        .isHtml = look_.isHtml});
    const double naturalWidth = std::ceil(whole_->layout().size().width) + padding_.horizontal();
    fitInto(std::max(0.0, widthFor(naturalWidth) - padding_.horizontal()));
    return {naturalWidth, std::ceil(field().layout().size().height) + padding_.vertical()};
}

void TextRenderer::fitInto(double room) {
    constexpr double ROUNDING_ERROR = 1e-6;
    const double spare = room - whole_->layout().size().width;
    // Adding and then subtracting the padding can leave the room a hair below the text's width.
    // Without the tolerance, a text given its natural width could be cut.
    const bool staysWhole = spare > -ROUNDING_ERROR || (look_.isHtml && !wordWrap_);
    whole_->setVisible(staysWhole);
    // Needed even when hidden, as fitted_ takes its y from here.
    whole_->setPosition(std::round(padding_.left + spare * shareBefore(look_.align)), std::round(padding_.top));
    if (fitted_) fitted_->setVisible(!staysWhole);
    if (staysWhole) return;

    if (!fitted_) fitted_ = add<TextField>();
    TextOptions options = whole_->options();
    options.boxWidth = room;
    options.wordWrap = wordWrap_;
    fitted_->setOptions(options);
    fitted_->setText(wordWrap_ ? text_ : truncated(*whole_, room));
    fitted_->setPosition(std::round(padding_.left), whole_->y());
}

} // namespace quillane::kit
