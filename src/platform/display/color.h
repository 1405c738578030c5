// Colours are 24-bit values, 0xRRGGBB. Opacity is kept apart, as an object's alpha.
#pragma once

#include <cstdint>

namespace quillane::inline display {

using Color = std::uint32_t;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

} // namespace quillane::inline display
