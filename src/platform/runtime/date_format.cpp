#include "platform/runtime/date_format.h"

#include <langinfo.h>
#include <locale.h>
#include <time.h>

#include <algorithm>
#include <utility>

#include "platform/runtime/number.h"

namespace quillane::inline runtime {

namespace {

/// The fields of a pattern in the terms of strftime, a longer one before any that it starts with.
constexpr std::pair<std::string_view, std::string_view> FIELDS[] = {
    {"yyyy", "%Y"}, {"yy", "%y"}, {"MM", "%m"}, {"dd", "%d"}, {"HH", "%H"},
    {"hh", "%I"},   {"mm", "%M"}, {"ss", "%S"}, {"%", "%%"},
};

/// The process keeps the "C" locale, on which the reading of numbers relies.
locale_t userLocale() {
    static const locale_t user = newlocale(LC_TIME_MASK, "", nullptr);
    static const locale_t usable = user ? user : newlocale(LC_TIME_MASK, "C", nullptr);
    return usable;
}

std::string format(double milliseconds, const std::string& layout) {
    // In two steps, because the seconds alone outgrow an int in 2038.
    const int minutes = toInt(std::floor(milliseconds / 60'000));
    const double rest = milliseconds - minutes * 60'000.0;
    if (!(rest >= 0 && rest < 60'000)) return {};
    const auto seconds = static_cast<time_t>(minutes * 60LL + toInt(rest / 1000));

    tm local{};
    tzset();
    if (!localtime_r(&seconds, &local)) return {};
    std::string text(layout.size() * 2 + 128, '\0');
    text.resize(strftime_l(text.data(), text.size(), layout.c_str(), &local, userLocale()));
    return text;
}

} // namespace

std::string formatDate(double milliseconds, std::string_view pattern) {
    std::string layout;
    while (!pattern.empty()) {
        const auto* field = std::find_if(std::begin(FIELDS), std::end(FIELDS),
                                         [&](const auto& known) { return pattern.starts_with(known.first); });
        const bool isField = field != std::end(FIELDS);
        layout += isField ? field->second : pattern.substr(0, 1);
        pattern.remove_prefix(isField ? field->first.size() : 1);
    }
    return format(milliseconds, layout);
}

std::string formatShortDateTime(double milliseconds) {
    // A locale describes only its long time, which tells whether its clock has 12 hours or 24.
    const std::string_view longTime = nl_langinfo_l(T_FMT, userLocale());
    const bool hasTwelveHours = longTime.find_first_of("rIl") != std::string_view::npos;
    return format(milliseconds, hasTwelveHours ? "%x %I:%M %p" : "%x %H:%M");
}

} // namespace quillane::inline runtime
