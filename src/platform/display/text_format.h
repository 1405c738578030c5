// The look of a run of text: one of the built-in faces of Open Sans, a size and a colour.
#pragma once

#include <string_view>

#include "platform/display/color.h"

namespace quillane::inline display {

enum class FontFace { LIGHT, REGULAR, SEMIBOLD, BOLD, ITALIC };

/// "OpenSansLight", "OpenSansSemibold", "OpenSansBold" and "OpenSansItalic" name their faces, whatever the case and the
/// blanks; any other family is plain Open Sans. Italic wins over any weight, and a semibold face is bold enough.
FontFace fontFace(std::string_view family, bool bold = false, bool italic = false);

struct TextFormat {
    FontFace face = FontFace::REGULAR;
    double size = 12; // of the em, in units; may have a fraction
    Color color = BLACK;

    bool operator==(const TextFormat&) const = default;
};

} // namespace quillane::inline display
