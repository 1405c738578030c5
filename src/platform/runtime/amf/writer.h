// Writes AMF 3 value by value, in its plainest forms: sealed objects and dense arrays. Strings and traits that come
// again are written as references; objects never are. A length that the format cannot hold throws a RangeError.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/amf/marker.h"
#include "platform/runtime/bytes.h"

namespace quillane::inline runtime::amf {

class Writer {
public:
    explicit Writer(std::size_t expectedSize = 0) { output_.reserve(expectedSize); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void writeNull() { put(Marker::NULL_VALUE); }
    void writeBoolean(bool value) { put(value ? Marker::TRUE_VALUE : Marker::FALSE_VALUE); }
    /// As an integer where that loses nothing, and otherwise as a double.
    void writeNumber(double value);
    void writeString(std::string_view text);
    void writeByteArray(ByteView bytes);

    /// The caller goes on to write `count` values.
    void beginArray(std::size_t count);
    /// The caller goes on to write a value for each member. An anonymous object has no type.
    void beginObject(std::string_view type, const std::vector<std::string_view>& members);

    Bytes finish() && { return std::move(output_); }

private:
    void put(Marker marker) { output_.push_back(static_cast<std::uint8_t>(marker)); }
    void putU29(std::uint64_t value);
    void putLength(std::uint64_t length) { putU29(length << 1 | 1); }
    void putText(std::string_view text);

    Bytes output_;
    std::deque<std::string> strings_;
    std::unordered_map<std::string_view, std::size_t> stringIndexes_; // its keys point into strings_
    std::vector<std::vector<std::string>> traits_;                    // the members, and last the type
};

} // namespace quillane::inline runtime::amf
