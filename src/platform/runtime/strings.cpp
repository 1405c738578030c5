/*
 * Trims, cuts and lowers UTF-8 text. Work on whole characters goes through `decodeUtf8` to code
 * points and back through `encodeUtf8`, while trimming and removal search the bytes directly.
 */
#include "platform/runtime/strings.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace quillane::inline runtime {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Every `stride`-th code point from `first` to `last` is a capital whose small letter lies `offset` further on.
struct Capitals {
    char32_t first, last, stride, offset;
};

// Where capitals and small letters alternate, the stride is 2: 0x100 becomes 0x101, while 0x101
// leaves a remainder of 1 and stays.
constexpr Capitals CAPITALS[] = {
    {'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x179, 0x17D, 2, 1},
    {0x391, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
};

char32_t lowered(char32_t letter) {
    for (const Capitals& range : CAPITALS) {
        if (letter >= range.first && letter <= range.last && (letter - range.first) % range.stride == 0) {
            return letter + range.offset;
        }
    }
    return letter;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Text of blanks alone must leave here, since `substr` throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string removeFirst(std::string_view text, std::string_view unwanted) {
    std::string rest(text);
    if (const std::size_t at = rest.find(unwanted); at != std::string::npos) rest.erase(at, unwanted.size());
    return rest;
}

std::string toLower(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) letter = lowered(letter);
    return encodeUtf8(letters);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (auto next = text.begin(); next != text.end();) {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codePoints));
        if (invalid == text.end()) break;
        codePoints += REPLACEMENT;
        // Skips a single byte, so the cut sequence E2 82 yields two replacements and valid text
        // after it survives.
        next = invalid + 1;
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    // Throws on surrogates and values above 0x10FFFF, which `decodeUtf8` never returns.
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    constexpr std::size_t LONGEST_SEQUENCE = 4;
    // A sequence torn by the byte cut lies past `count`: for 1 character of "aé€", the 4 bytes end
    // inside €, and only "a" is kept.
    return encodeUtf8(decodeUtf8(text.substr(0, count * LONGEST_SEQUENCE)).substr(0, count));
}

std::string asOneLine(std::string_view text, std::size_t maxLength) {
    std::u32string line = decodeUtf8(firstCharacters(text, maxLength + 1));
    // The extra character read shows that text was cut: with a `maxLength` of 3, "abcdef" arrives
    // as "abcd" and becomes "abc…".
    if (line.size() > maxLength) line.back() = U'\u2026';
    std::replace_if(line.begin(), line.end(), isControlCharacter, U' ');
    return encodeUtf8(line);
}

} // namespace quillane::inline runtime
