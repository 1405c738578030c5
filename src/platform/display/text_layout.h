// Text that has been broken into lines and placed, with its top left corner at the origin. It never changes.
// An index counts the code points of the plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/text_format.h"

namespace quillane::inline display {

struct TextOptions {
    TextFormat format;
    HAlign align = HAlign::LEFT;
    double leading = 0; // extra space between lines
    /// The width within which lines are aligned and wrapped; without one, that of the longest line.
    std::optional<double> boxWidth;
    /// Breaks lines at the box's width: after blanks and hyphens, and inside a word that is too long for a line.
    bool wordWrap = false;
    /// Reads the text as the simple HTML of html_text.h.
    bool isHtml = false;

    bool operator==(const TextOptions&) const = default;
};

class TextLayout {
public:
    /// A longer text is cut off here.
    static constexpr int MAX_LENGTH = 16384;

    /// There is one for every code point, blanks and line breaks included.
    struct Glyph {
        int shape = 0; // its number in the face
        TextFormat format;
        double x = 0; // of the pen
        double advance = 0;
        bool hasInk = true;
        bool isUnderlined = false;
    };

    struct Line {
        int begin = 0; // the glyphs, with the blanks and the break at the end
        int end = 0;
        Rect box;            // from the ascent to the descent, without the blanks at which the line was wrapped
        double baseline = 0; // from the top of the layout
    };

    /// Takes any bytes. "\n", "\r" and "\r\n" break the line.
    TextLayout(std::string_view text, const TextOptions& options);

    /// Valid UTF-8 without markup, with "\n" for every break that the text asked for.
    const std::string& text() const { return text_; }
    int length() const { return static_cast<int>(glyphs_.size()); }

    /// As wide as the box, or else as the longest line. An empty text is one line high.
    Size size() const { return size_; }
    /// Around the lines alone, which may be narrower than the box or reach beyond it.
    Rect textBounds() const { return textBounds_; }
    /// Of the first line.
    double baseline() const { return lines_.front().baseline; }

    /// At least one.
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    /// Whether the line draws a glyph, rather than only blanks, as an empty line at the end of a text does.
    bool isInked(const Line& line) const;

    /// Where a caret stands before that code point; an index beyond either end counts as that end.
    double caretX(int index) const;
    /// The index of the caret position in the first line that is nearest to `x`.
    int indexAt(double x) const;

private:
    std::string text_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Size size_;
    Rect textBounds_;
};

} // namespace quillane::inline display
