/*
 * Checks text layout by its results: line ranges, glyph positions, carets, sizes and the plain
 * text left after reading HTML. Expected widths come from widthOf instead of being written down,
 * so the cases state relations between layouts and not the metrics of a font. That works because
 * the helpers share the body format. The last test goes through a text field, whose size has to
 * follow its text, scale and face.
 */
#include "platform/display/text_layout.h"

#include <gmock/gmock.h>

#include "platform/display/text_field.h"
#include "platform/runtime/strings.h"

namespace quillane {
namespace {

using testing::ElementsAre;

constexpr TextFormat BODY{.size = 20};
// About 27.24. The 2048.0 matters, as an integer division would give 27.
constexpr double LINE_HEIGHT = 20 * (2189 + 600) / 2048.0;

double widthOf(std::string_view text) {
    return TextLayout(text, {BODY}).size().width;
}

TextLayout html(std::string_view text) {
    return {text, {.format = BODY, .isHtml = true}};
}

std::vector<std::string> wrapped(std::string_view text, double width) {
    const TextLayout layout(text, {.format = BODY, .boxWidth = width, .wordWrap = true});
    std::vector<std::string> lines;
    // The offsets count bytes in the layout's own text, which differs from the input once line
    // ends are normalized.
    for (const auto& line : layout.lines()) lines.push_back(layout.text().substr(line.begin, line.end - line.begin));
    return lines;
}

TEST(TextLayout, MeasuresWithKerningBlanksTabsAndFractionalSizes) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5);
    EXPECT_NEAR(widthOf("  x"), 2 * widthOf(" ") + widthOf("x"), 1e-9);
    EXPECT_DOUBLE_EQ(widthOf("\tx"), widthOf("ab\tx"));
    EXPECT_NEAR(TextLayout("Reset", {{.size = 17.5}}).size().width, widthOf("Reset") * 17.5 / 20, 1e-9);
    EXPECT_EQ(TextLayout("", {BODY}).size(), (Size{0, LINE_HEIGHT}));
}

TEST(TextLayout, WrapsAfterBlanksAndHyphensAndInsideLongWords) {
    EXPECT_THAT(wrapped("one two three", widthOf("one two")), ElementsAre("one two ", "three"));
    EXPECT_THAT(wrapped("a semi-trailer", widthOf("a semi-tr")), ElementsAre("a semi-", "trailer"));
    EXPECT_THAT(wrapped("a 0000000", widthOf("000")), ElementsAre("a ", "000", "000", "0"));
    // The leading blank is no place to break, or the first line would hold nothing but that blank.
    EXPECT_THAT(wrapped(" 0000", widthOf(" 00")), ElementsAre(" 00", "00"));
    // Even with no room at all a line takes one character, so wrapping still advances.
    EXPECT_THAT(wrapped("ab", -5), ElementsAre("a", "b"));
    // A carriage return with a line feed is one break, a lone one is a break too, and a final
    // break opens an empty line.
    EXPECT_THAT(wrapped("a\r\n\rb\n", 100), ElementsAre("a\n", "\n", "b\n", ""));
}

TEST(TextLayout, AlignsEachLineAndPutsLeadingOnlyBetweenLines) {
    const TextLayout layout("wide line x",
                            {BODY, HAlign::RIGHT, 4, /*boxWidth=*/widthOf("wide line") + 3, /*wordWrap=*/true});
    ASSERT_EQ(layout.lines().size(), 2u);
    // The blank at which the line wraps doesn't count for the alignment, which leaves just the 3
    // spare pixels on the left.
    EXPECT_NEAR(layout.glyphs().front().x, 3, 1e-9);
    EXPECT_NEAR(layout.glyphs().back().x, layout.size().width - widthOf("x"), 1e-9);
    EXPECT_NEAR(layout.lines()[1].baseline - layout.baseline(), LINE_HEIGHT + 4, 1e-9);
    EXPECT_NEAR(layout.size().height, 2 * LINE_HEIGHT + 4, 1e-9);
}

TEST(TextLayout, CaretsCountCodePointsAndFollowTheAlignment) {
    const TextLayout layout("Zoë ", {.format = BODY, .align = HAlign::CENTER, .boxWidth = 200});
    ASSERT_EQ(layout.length(), 4);
    // Indexes out of range are clamped to 0 and 4. The text has 5 bytes, so counting bytes would
    // give a different end.
    EXPECT_NEAR(layout.caretX(-1), 100 - widthOf("Zoë ") / 2, 1e-9);
    EXPECT_NEAR(layout.caretX(9), 100 + widthOf("Zoë ") / 2, 1e-9);
    for (int index = 0; index <= 4; ++index) {
        for (const double miss : {-2, 2}) EXPECT_EQ(layout.indexAt(layout.caretX(index) + miss), index);
    }
    EXPECT_EQ(TextLayout("", {.align = HAlign::CENTER, .boxWidth = 200}).caretX(0), 100);
}

TEST(TextLayout, ReadsHtmlLeniently) {
    // Entities are decoded in one pass, so an escaped ampersand does not start another entity.
    // What can't be read as a tag or a character stays as text, while unknown or unmatched tags
    // vanish.
    const std::pair<const char*, const char*> CASES[] = {
        {"a<br>b<BR/>\t c", "a\nb\n\t c"},
        {"a<p>b</p><p></p><p>c</p>", "a\nb\n\nc"},
        {"&lt;&amp;lt;&#65;&#x42;&copy;", "<&lt;AB©"},
        {"1 < 2 & 3 > 2 &what; &#xD800; &#0; <b", "1 < 2 & 3 > 2 &what; &#xD800; &#0; <b"},
        {"</b></font><blink x='1'>a<font size=>b<font color=\"#>c", "abc"},
    };
    for (const auto& [markup, plain] : CASES) EXPECT_EQ(html(markup).text(), plain);
    EXPECT_EQ(html(escapeHtml("<b>&amp;</b>")).text(), "<b>&amp;</b>");
}

TEST(TextLayout, HtmlStylesNestAndEnd) {
    // The bold tag closes while the font tag is still open: c loses the weight but keeps size 40
    // and the colour.
    const TextLayout layout = html("<b>a<font size=\"40\" color='#3333AD'><u>b</u></b>c</font><i>d</i>e");
    std::vector<TextFormat> formats;
    for (const auto& glyph : layout.glyphs()) formats.push_back(glyph.format);
    EXPECT_THAT(formats,
                ElementsAre(TextFormat{FontFace::BOLD, 20}, TextFormat{FontFace::BOLD, 40, 0x3333AD},
                            TextFormat{FontFace::REGULAR, 40, 0x3333AD}, TextFormat{FontFace::ITALIC, 20}, BODY));
    EXPECT_TRUE(layout.glyphs()[1].isUnderlined && !layout.glyphs()[2].isUnderlined);
    // The largest glyph, 40 against 20, sets the height of the whole line.
    EXPECT_DOUBLE_EQ(layout.size().height, 2 * LINE_HEIGHT);
}

TEST(TextLayout, TakesAnyBytesAndAnyLength) {
    // Each of the two broken bytes becomes a replacement character of its own.
    EXPECT_EQ(TextLayout("a\xFF\xC3", {BODY}).text(), "a\uFFFD\uFFFD");
    for (const char filler : {'<', '&', '\xF0', 'W', '\n', '\0'}) {
        for (const bool isHtml : {false, true}) {
            const TextOptions options{.format = BODY, .boxWidth = 100, .wordWrap = true, .isHtml = isHtml};
            EXPECT_EQ(TextLayout(std::string(1'000'000, filler), options).length(), TextLayout::MAX_LENGTH);
        }
    }
}

TEST(TextField, SizesItselfAnewAfterEveryChange) {
    // This name has to resolve to a face as wide as BODY's, or the first comparison fails.
    TextField field("Go", {fontFace("Century Gothic"), 20});
    EXPECT_DOUBLE_EQ(field.width(), widthOf("Go"));
    field.setText("Go on");
    field.setScale(2);
    EXPECT_DOUBLE_EQ(field.width(), 2 * widthOf("Go on"));
    field.setFace(fontFace("OpenSans", /*bold=*/true));
    EXPECT_GT(field.width(), 2 * widthOf("Go on"));
}

} // namespace
} // namespace quillane
