// One line of text with a caret and a selection: the model of a text input. An index counts code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillane::kit {

/// A set of characters, written like "0-9.": a hyphen between two makes a range, and a backslash takes the next
/// character as it stands. An empty pattern lets every character through.
class CharacterFilter {
public:
    explicit CharacterFilter(std::string_view pattern = {});

    bool accepts(char32_t character) const;

private:
    std::vector<std::pair<char32_t, char32_t>> ranges_;
};

class EditableText {
public:
    const std::string& text() const { return text_; }
    /// Passes by the filter and the limit, and puts the caret at the end.
    void setText(std::string_view text);
    int length() const { return static_cast<int>(characters_.size()); }
    /// With a blank for every control character, so that it stays on its line.
    std::string printableText() const;

    /// The selection reaches from the anchor to the caret, either way round.
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    int selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selectedText() const;
    /// An index beyond either end counts as that end.
    void select(int anchor, int caret);

    /// Replaces the selection by as much of the text as the filter and the limit let in, if that is anything.
    /// Control characters never get in. Tells whether it did.
    bool insert(std::string_view text);
    /// Removes the selection or, without one, that many characters after the caret; before it, if negative. Tells
    /// whether there was anything to remove.
    bool erase(int count = 0);

    CharacterFilter filter;
    std::optional<int> maxLength;

private:
    void replaceSelection(std::u32string_view replacement);

    std::u32string characters_;
    std::string text_; // the same in UTF-8
    int anchor_ = 0;
    int caret_ = 0;
};

} // namespace quillane::kit
