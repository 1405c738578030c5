// The orders in which a folder can be listed.
#pragma once

#include <array>
#include <string_view>

namespace quillane::framework {

// Names each order and its direction. The enumerators index the table in toString, so both must be
// kept in the same sequence.
enum class SortingMode {
    FILE_NAME_ASCENDING,
    FILE_NAME_DESCENDING,
    EXTENSION_ASCENDING,
    EXTENSION_DESCENDING,
    DATE_ASCENDING,
    DATE_DESCENDING,
};

// File listings are sorted upwards first and reversed when this is false.
constexpr bool isAscending(SortingMode mode) {
    return mode == SortingMode::FILE_NAME_ASCENDING || mode == SortingMode::EXTENSION_ASCENDING ||
           mode == SortingMode::DATE_ASCENDING;
}

constexpr std::string_view toString(SortingMode mode) {
    constexpr std::array NAMES{"fileNameAscending",   "fileNameDescending", "extensionAscending",
                               "extensionDescending", "dateAscending",      "dateDescending"};
    // DATE_ASCENDING is 4 and gives "dateAscending"; a value past the table throws
    // std::out_of_range.
    return NAMES.at(static_cast<std::size_t>(mode));
}

} // namespace quillane::framework
