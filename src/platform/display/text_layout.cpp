/*
 * Places the characters of a text on lines and finds carets among them. The constructor gets the
 * styled characters, folds line breaks, makes a glyph for each code it keeps, breaks the glyphs
 * into lines and then shifts them for the alignment. Codes and glyphs share one index, and lines
 * are ranges of it. Until the final shift, positions count from the start of the line, which tab
 * stops and wrapping rely on.
 */
#include "platform/display/text_layout.h"

#include <algorithm>

#include "platform/display/font.h"
#include "platform/display/html_text.h"
#include "platform/runtime/strings.h"

namespace quillane::inline display {

namespace {

using Glyph = TextLayout::Glyph;
using Line = TextLayout::Line;

constexpr double LARGEST_SIZE = 4096;
constexpr double TAB_EMS = 2;
constexpr double WRAP_SLACK = 1e-6; // so that a text fits a box of its own measured width
constexpr char32_t NO_BREAK_SPACE = 0xA0;

bool isBlank(char32_t code) {
    return code == ' ' || code == '\t';
}

bool isControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < NO_BREAK_SPACE);
}

TextFormat withUsableSize(TextFormat format) {
    // With 0.0 as its first argument, std::max returns 0 for a size that is no number.
    format.size = std::min(std::max(0.0, format.size), LARGEST_SIZE);
    return format;
}

std::vector<StyledCharacter> charactersOf(std::string_view text, const TextOptions& options) {
    if (options.isHtml) return parseHtml(text, options.format, TextLayout::MAX_LENGTH);
    std::vector<StyledCharacter> characters;
    for (const char32_t code : decodeUtf8(firstCharacters(text, TextLayout::MAX_LENGTH))) {
        characters.push_back({code, options.format});
    }
    return characters;
}

Glyph glyphOf(const StyledCharacter& character) {
    const TextFormat format = withUsableSize(character.format);
    if (isControl(character.code)) return {.format = format, .hasInk = false};
    const Font& font = Font::of(format.face);
    const int shape = font.shapeOf(character.code);
    return {.shape = shape,
            .format = format,
            .hasInk = character.code != ' ' && character.code != NO_BREAK_SPACE,
            .isUnderlined = character.isUnderlined};
}

double kerningBetween(const Glyph& left, const Glyph& right) {
    if (left.format.face != right.format.face || left.format.size != right.format.size) return 0;
    return Font::of(left.format.face).kerning(left.shape, right.shape) * left.format.size;
}

double advanceOf(char32_t code, const Glyph& glyph) {
    const double tabWidth = TAB_EMS * glyph.format.size;
    // A tab runs to the next stop: at size 12 the stops are 24 apart, so a tab at 30 is 18 wide
    // and ends at 48. It needs glyph.x to be set already, and the check for 0 keeps fmod from a
    // zero divisor.
    if (code == '\t' && tabWidth > 0) return tabWidth - std::fmod(glyph.x, tabWidth);
    return isControl(code) ? 0 : Font::of(glyph.format.face).advance(glyph.shape) * glyph.format.size;
}

/// Places glyphs from `begin` on along a line that starts at 0, and returns the end of those that belong on it.
int fillLine(std::u32string_view codes, std::vector<Glyph>& glyphs, int begin, double room) {
    const int length = static_cast<int>(codes.size());
    int lastChance = begin; // to break between words
    bool hasInk = false;
    for (int i = begin; i < length; ++i) {
        Glyph& glyph = glyphs[i];
        glyph.x = i == begin ? 0 : glyphs[i - 1].x + glyphs[i - 1].advance + kerningBetween(glyphs[i - 1], glyph);
        glyph.advance = advanceOf(codes[i], glyph);
        if (codes[i] == '\n') return i + 1;
        // With characters 10 wide and room for 35, the "c" of "ab cd" would end at 40, so the line
        // ends at index 3, after the blank, and the next call places "c" anew. Blanks may hang
        // over the edge. A line takes at least one character however small the room, or the caller
        // would never get on.
        if (!isBlank(codes[i]) && i > begin && glyph.x + glyph.advance > room + WRAP_SLACK) {
            return lastChance > begin ? lastChance : i;
        }
        // A line may break after the hyphen of "well-known" but not after that of "a -5", which
        // has no ink right before it.
        const bool isHyphen = codes[i] == '-' && i > begin && glyphs[i - 1].hasInk;
        if (hasInk && (isBlank(codes[i]) || isHyphen)) lastChance = i + 1;
        hasInk |= glyph.hasInk;
    }
    return length;
}

/// `end`, less the blanks and the break before it.
int endOfWords(std::u32string_view codes, int begin, int end) {
    while (end > begin && (isBlank(codes[end - 1]) || codes[end - 1] == '\n')) --end;
    return end;
}

/// Gives the line its height and baseline from its largest glyph, or from `format` if it has none.
void measureHeight(Line& line, const std::vector<Glyph>& glyphs, const TextFormat& format) {
    TextFormat largest = line.begin < line.end ? glyphs[line.begin].format : format;
    for (int i = line.begin; i < line.end; ++i) {
        if (glyphs[i].format.size > largest.size) largest = glyphs[i].format;
    }
    const Font& font = Font::of(largest.face);
    line.baseline = line.box.y + font.ascent() * largest.size;
    line.box.height = (font.ascent() + font.descent()) * largest.size;
}

std::vector<Line> breakIntoLines(std::u32string_view codes, std::vector<Glyph>& glyphs, const TextOptions& options) {
    const bool wraps = options.wordWrap && options.boxWidth;
    std::vector<Line> lines;
    // Runs once even for an empty text, and once more after a final break, so "a" with a break
    // behind it has two lines. The list of lines is therefore never empty, which the constructor
    // and caretX need.
    for (Line line;; line = {.begin = line.end, .box = {.y = line.box.bottom() + options.leading}}) {
        line.end = fillLine(codes, glyphs, line.begin, wraps ? *options.boxWidth : INFINITE);
        const int shownEnd = wraps ? endOfWords(codes, line.begin, line.end) : line.end;
        if (shownEnd > line.begin) line.box.width = glyphs[shownEnd - 1].x + glyphs[shownEnd - 1].advance;
        measureHeight(line, glyphs, withUsableSize(options.format));
        lines.push_back(line);
        const bool endsInBreak = line.end > line.begin && codes[line.end - 1] == '\n';
        if (line.end == static_cast<int>(codes.size()) && !endsInBreak) return lines;
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextOptions& options) {
    std::u32string codes;
    char32_t previous = 0;
    for (const StyledCharacter& character : charactersOf(text, options)) {
        // A carriage return with a line feed becomes one break, and so does one alone. The skip
        // comes before both appends, which keeps codes and glyphs_ equally long.
        if (std::exchange(previous, character.code) == '\r' && character.code == '\n') continue;
        codes += character.code == '\r' ? U'\n' : character.code;
        glyphs_.push_back(glyphOf(character));
    }
    text_ = encodeUtf8(codes);
    lines_ = breakIntoLines(codes, glyphs_, options);

    for (const Line& line : lines_) size_.width = std::max(size_.width, line.box.width);
    if (options.boxWidth && std::isfinite(*options.boxWidth)) size_.width = std::max(0.0, *options.boxWidth);
    size_.height = lines_.back().box.bottom();

    Extent extent;
    for (Line& line : lines_) {
        line.box.x = (size_.width - line.box.width) * shareBefore(options.align);
        for (int i = line.begin; i < line.end; ++i) glyphs_[i].x += line.box.x;
        extent.include(line.box, {});
    }
    textBounds_ = extent.rect();
}

bool TextLayout::isInked(const Line& line) const {
    return std::any_of(glyphs_.begin() + line.begin, glyphs_.begin() + line.end,
                       [](const Glyph& glyph) { return glyph.hasInk; });
}

double TextLayout::caretX(int index) const {
    index = std::clamp(index, 0, length());
    if (index < length()) return glyphs_[index].x;
    // An empty last line has no glyph to measure from, so its caret stands where the line begins.
    // In the other case there is at least one glyph.
    return lines_.back().begin == length() ? lines_.back().box.x : glyphs_.back().x + glyphs_.back().advance;
}

int TextLayout::indexAt(double x) const {
    // Looks at the first line only. If another follows, the index after the last character belongs
    // to that next line, so the search stops one short of it.
    const int last = lines_.size() > 1 ? lines_.front().end - 1 : length();
    // With carets at 0, 10 and 20, an x of 14 is past the middle at 5 but not the one at 15, which
    // gives 1.
    int index = 0;
    while (index < last && x > (caretX(index) + caretX(index + 1)) / 2) ++index;
    return index;
}

} // namespace quillane::inline display
