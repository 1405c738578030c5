/*
 * Makes names fit to show, to export as a file name and to take back from one, with a length limit
 * in each case.
 */
#include "app/recording/replay_names.h"

#include "platform/runtime/date_format.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

namespace {

constexpr std::size_t MAX_SHOWN_LENGTH = 48;
// At most 240 bytes, and 244 with the dot and the extension.
constexpr std::size_t MAX_FILE_NAME_BASE_LENGTH = 60; // of up to 4 bytes each, where a file name holds 255

bool isLegalInFileName(char32_t character) {
    constexpr std::u32string_view RESERVED = U"/\\:*?\"<>|\uFFFD";
    // These would make another program show the name, its extension included, in a misleading order.
    const bool turnsText = (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
    return !isControlCharacter(character) && !turnsText && RESERVED.find(character) == std::u32string_view::npos;
}

} // namespace

std::string shownName(const std::optional<std::string>& name) {
    return name ? asOneLine(*name, MAX_SHOWN_LENGTH) : std::string();
}

std::string exportFileName(const std::optional<std::string>& name, double now) {
    if (!name || name->empty()) {
        return concat(DEFAULT_FILE_NAME_BASE, formatDate(now, "yyMMddhhmmss"), ".", REPLAY_FILE_EXTENSION);
    }
    // Cuts before decoding, so that a huge name is not decoded as a whole.
    std::u32string base = decodeUtf8(firstCharacters(*name, MAX_FILE_NAME_BASE_LENGTH));
    for (char32_t& character : base) {
        if (!isLegalInFileName(character)) character = '_';
    }
    // Comes after the replacement and keeps the length: "-a/b" ends as "_a_b.qlx".
    if (base.front() == '.' || base.front() == '-') base.front() = '_';
    return concat(encodeUtf8(base), ".", REPLAY_FILE_EXTENSION);
}

std::string nameFromFileName(std::string_view fileName) {
    // The default base has 25 characters, so it must go before the cut to 20, or nothing of the
    // moment would be left.
    return firstCharacters(removeFirst(fileName, DEFAULT_FILE_NAME_BASE), MAX_REPLAY_NAME_LENGTH);
}

} // namespace quillane::app
