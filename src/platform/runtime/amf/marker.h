// The byte that opens every value in AMF 3, the Action Message Format.
#pragma once

#include <cstdint>

namespace quillane::inline runtime::amf {

enum class Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOCUMENT = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
    INT_VECTOR = 0x0D,
    UINT_VECTOR = 0x0E,
    DOUBLE_VECTOR = 0x0F,
    OBJECT_VECTOR = 0x10,
    DICTIONARY = 0x11,
};

/// Integers, lengths and references have 29 bits. A length or a reference gives up the lowest to tell which it is.
constexpr std::int32_t U29_LIMIT = 1 << 29;

} // namespace quillane::inline runtime::amf
