/*
 * Picks a face from a normalized family name and two flags; the order of the tests is the
 * precedence, so semibold has to be tested before bold.
 */
#include "platform/display/text_format.h"

#include <string>

#include "platform/runtime/strings.h"

namespace quillane::inline display {

FontFace fontFace(std::string_view family, bool bold, bool italic) {
    std::string name = toLower(family);
    std::erase(name, ' ');
    if (italic || name == "opensansitalic") return FontFace::ITALIC;
    if (name == "opensanssemibold") return FontFace::SEMIBOLD;
    if (bold || name == "opensansbold") return FontFace::BOLD;
    return name == "opensanslight" ? FontFace::LIGHT : FontFace::REGULAR;
}

} // namespace quillane::inline display
