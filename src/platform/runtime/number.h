// Conversions between reals, integers and text that give the same result on every toolchain.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quillane::inline runtime {

constexpr double PI = 3.141592653589793;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The one way from a real to an integer: toward zero, NaN and infinity to 0, and no further than an int reaches.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (!(value > -INFINITE && value < INFINITE)) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

/// To the nearest integer, halves upward.
constexpr int roundToInt(double value) {
    const int whole = toInt(value + 0.5);
    return whole > value + 0.5 && whole > std::numeric_limits<int>::min() && value > -INFINITE ? whole - 1 : whole;
}

/// For colours: toward zero, NaN and infinity to 0, and then the low 32 bits.
inline std::uint32_t toUnsigned(double value) {
    return std::isfinite(value) ? static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32))) : 0;
}

/// The shortest decimal text that reads back as the same value: "26", "37.5", "NaN", "Infinity".
std::string formatNumber(double value);

/// Decimal, or hexadecimal after "0x", with white space around it ignored. No text is 0; anything else is NaN.
double parseNumber(std::string_view text);

} // namespace quillane::inline runtime
