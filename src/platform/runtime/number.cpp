#include "platform/runtime/number.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{}", value); // never "-0"
}

double parseNumber(std::string_view text) {
    const std::string digits(trim(text));
    if (digits.empty()) return 0;
    // strtod would also take "nan" and "inf".
    if (digits.find_first_not_of("0123456789abcdefABCDEFxX+-.") != std::string::npos) return NOT_A_NUMBER;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    return end == digits.c_str() + digits.size() ? value : NOT_A_NUMBER;
}

} // namespace quillane::inline runtime
