// Building and taking apart text. All text in the program is UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/number.h"

namespace quillane::inline runtime {

/// A stretch of a text, in code points.
struct TextRange {
    int begin = 0;
    int end = 0;
};

/// Joins texts, characters and numbers: concat("Recording ", 3).
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_floating_point_v<Piece>) {
            text += formatNumber(piece);
        } else if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

std::string_view trim(std::string_view text);

/// Without the first occurrence of `unwanted`.
std::string removeFirst(std::string_view text, std::string_view unwanted);

/// Lowers the Latin, Greek and Cyrillic capitals.
std::string toLower(std::string_view text);

/// The code points of a text. Bytes that are not UTF-8, as file names may hold, become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

/// At most the first `count` code points, as valid UTF-8.
std::string firstCharacters(std::string_view text, std::size_t count);

constexpr bool isControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Any bytes as a line that can be shown: control characters become blanks, and an ellipsis stands for whatever follows
/// the first `maxLength` characters.
std::string asOneLine(std::string_view text, std::size_t maxLength);

} // namespace quillane::inline runtime
