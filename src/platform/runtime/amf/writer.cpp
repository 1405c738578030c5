#include "platform/runtime/amf/writer.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/errors.h"
#include "platform/runtime/number.h"

namespace quillane::inline runtime::amf {

void Writer::writeNumber(double value) {
    const int whole = toInt(value);
    const bool isNegativeZero = value == 0 && std::signbit(value);
    if (whole == value && whole >= -U29_LIMIT / 2 && whole < U29_LIMIT / 2 && !isNegativeZero) {
        put(Marker::INTEGER);
        putU29(whole < 0 ? whole + U29_LIMIT : whole);
        return;
    }
    put(Marker::DOUBLE);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 56; shift >= 0; shift -= 8) output_.push_back(bits >> shift & 0xFF);
}

void Writer::writeString(std::string_view text) {
    put(Marker::STRING);
    putText(text);
}

void Writer::writeByteArray(ByteView bytes) {
    put(Marker::BYTE_ARRAY);
    putLength(bytes.size());
    output_.insert(output_.end(), bytes.begin(), bytes.end());
}

void Writer::beginArray(std::size_t count) {
    put(Marker::ARRAY);
    putLength(count);
    putText(""); // ends the entries with a name for a key
}

void Writer::beginObject(std::string_view type, const std::vector<std::string_view>& members) {
    put(Marker::OBJECT);
    std::vector<std::string> traits(members.begin(), members.end());
    traits.emplace_back(type);
    const auto known = std::find(traits_.begin(), traits_.end(), traits);
    if (known != traits_.end()) return putU29((known - traits_.begin()) << 2 | 0b01);

    traits_.push_back(std::move(traits));
    putU29(std::uint64_t{members.size()} << 4 | 0b0011);
    putText(type);
    for (const std::string_view name : members) putText(name);
}

void Writer::putU29(std::uint64_t value) {
    if (value >= U29_LIMIT) throw RangeError("Error: Too long for AMF 3");
    // Each byte carries seven bits and a flag for more to come, but a fourth carries eight.
    const int lastBits = value < 1 << 21 ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (value >> shift || lastBits == 8) output_.push_back(0x80 | (value >> shift & 0x7F));
    }
    output_.push_back(value & ((1 << lastBits) - 1));
}

void Writer::putText(std::string_view text) {
    if (const auto known = stringIndexes_.find(text); known != stringIndexes_.end()) return putU29(known->second << 1);
    putLength(text.size());
    output_.insert(output_.end(), text.begin(), text.end());
    if (text.empty()) return; // never referred to
    const std::size_t index = strings_.size();
    stringIndexes_.emplace(strings_.emplace_back(text), index);
}

} // namespace quillane::inline runtime::amf
