/*
 * Edits a line of text as code points and keeps a UTF-8 copy beside it. Both setting and typing
 * end in replaceSelection, the one place where the characters change, so the copy and the caret
 * are renewed together there.
 */
#include "platform/kit/editable_text.h"

#include <algorithm>

#include "platform/runtime/strings.h"

namespace quillane::kit {

namespace {

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

CharacterFilter::CharacterFilter(std::string_view pattern) {
    const std::u32string characters = decodeUtf8(pattern);
    std::size_t next = 0;
    const auto take = [&] {
        // A backslash at the very end has nothing to escape and stands for itself.
        if (characters[next] == U'\\' && next + 1 < characters.size()) ++next;
        return characters[next++];
    };
    while (next < characters.size()) {
        const char32_t first = take();
        // In "0-9." the first pass stores the pair 0 to 9 and the second stores the dot as a range
        // of one. A hyphen with nothing after it is an ordinary character.
        const bool isRange = next + 1 < characters.size() && characters[next] == U'-';
        if (isRange) ++next;
        ranges_.emplace_back(first, isRange ? take() : first);
    }
}

bool CharacterFilter::accepts(char32_t character) const {
    const auto holdsIt = [character](auto range) { return character >= range.first && character <= range.second; };
    return ranges_.empty() || std::any_of(ranges_.begin(), ranges_.end(), holdsIt);
}

void EditableText::setText(std::string_view text) {
    select(0, length());
    replaceSelection(decodeUtf8(text));
}

std::string EditableText::printableText() const {
    std::u32string printable = characters_;
    std::replace_if(printable.begin(), printable.end(), isControl, U' ');
    return encodeUtf8(printable);
}

std::string EditableText::selectedText() const {
    return encodeUtf8(std::u32string_view(characters_).substr(selectionBegin(), selectionEnd() - selectionBegin()));
}

void EditableText::select(int anchor, int caret) {
    anchor_ = std::clamp(anchor, 0, length());
    caret_ = std::clamp(caret, 0, length());
}

bool EditableText::insert(std::string_view text) {
    std::u32string accepted = decodeUtf8(text);
    std::erase_if(accepted, [this](char32_t character) { return isControl(character) || !filter.accepts(character); });
    if (maxLength) {
        // Selected characters make room, as they are about to go: with a limit of 5, a length of 5
        // and 2 selected, 2 may enter.
        const int room = std::max(0, *maxLength - length() + selectionEnd() - selectionBegin());
        if (std::ssize(accepted) > room) accepted.resize(room);
    }
    if (!accepted.empty()) replaceSelection(accepted);
    return !accepted.empty();
}

bool EditableText::erase(int count) {
    // A count of -1 with the caret at 3 selects from 2 to 3. At the start of the text the clamping
    // leaves nothing selected, and the result is false.
    if (!hasSelection()) select(caret_, caret_ + count);
    if (!hasSelection()) return false;
    replaceSelection({});
    return true;
}

void EditableText::replaceSelection(std::u32string_view replacement) {
    const int begin = selectionBegin();
    characters_.replace(begin, selectionEnd() - begin, replacement);
    text_ = encodeUtf8(characters_);
    anchor_ = caret_ = begin + static_cast<int>(replacement.size());
}

} // namespace quillane::kit
