// The simple HTML that a text may be written in.
//
// It knows <b>, <i>, <u>, <br>, <p> (which stands on lines of its own), <font> with `size`, `color` and `face`, and the
// entities &lt; &gt; &amp; &quot; &apos; &nbsp; &copy; &reg; &trade; and &#...;. Blanks, tabs and line breaks count as
// they stand. Nothing is an error: other tags are dropped, and a "<" or "&" that begins nothing is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/text_format.h"

namespace quillane::inline display {

/// Makes any text show as it is when it is put into HTML.
std::string escapeHtml(std::string_view text);

struct StyledCharacter {
    char32_t code = 0;
    TextFormat format;
    bool isUnderlined = false;
};

/// Stops after `maxLength` characters.
std::vector<StyledCharacter> parseHtml(std::string_view html, const TextFormat& format, std::size_t maxLength);

} // namespace quillane::inline display
