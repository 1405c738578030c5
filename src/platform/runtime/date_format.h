// Moments, given in milliseconds since 1970, as text in the user's time zone. One that has no date gives no text.
#pragma once

#include <string>
#include <string_view>

namespace quillane::inline runtime {

/// The pattern's fields are yyyy, yy, MM, dd, HH (00 to 23), hh (01 to 12), mm and ss; all else is copied.
std::string formatDate(double milliseconds, std::string_view pattern);

/// The short date and the short time of the user's locale: "12/20/2026 06:03 PM", "20.12.2026 18:03".
std::string formatShortDateTime(double milliseconds);

} // namespace quillane::inline runtime
