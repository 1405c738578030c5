// The byte vectors here are worked out by hand from the published format.
#include <sstream>

#include <gmock/gmock.h>

#include "platform/runtime/amf/reader.h"
#include "platform/runtime/amf/value.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number.h"

namespace quillane {
namespace {

using amf::Array;
using amf::TypedObject;
using amf::Value;
using namespace std::string_literals;

// Reads groups of hex digits parted by any amount of space, so the vectors can be spaced by
// meaning. It stops at the first group that is not hex.
Bytes fromHex(const std::string& text) {
    Bytes bytes;
    std::istringstream in(text);
    for (int byte = 0; in >> std::hex >> byte;) bytes.push_back(byte);
    return bytes;
}

std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

struct Vector {
    Value value;
    std::string hex;
};

TEST(Amf, WritesAndReadsThePublishedForms) {
    // Integers run from -268435456 to 268435455 and take one to four bytes; outside that range,
    // and for -0.0, whose sign an integer would lose, a double is written. A length is doubled
    // plus one, so 64 characters give 129, or 81 01. In the last vector "T", "x" and "U" are
    // strings 0, 1 and 2: 02 refers to "x", 0A 05 to the second traits and 06 00 to "T".
    const Vector vectors[] = {
        {Value(), "01"},
        {false, "02"},
        {true, "03"},
        {0.0, "04 00"},
        {127.0, "04 7F"},
        {128.0, "04 81 00"},
        {16383.0, "04 FF 7F"},
        {16384.0, "04 81 80 00"},
        {2097151.0, "04 FF FF 7F"},
        {2097152.0, "04 80 C0 80 00"},
        {268435455.0, "04 BF FF FF FF"},
        {-1.0, "04 FF FF FF FF"},
        {-268435456.0, "04 C0 80 80 00"},
        {268435456.0, "05 41 B0 00 00 00 00 00 00"},
        {-268435457.0, "05 C1 B0 00 00 01 00 00 00"},
        {1.5, "05 3F F8 00 00 00 00 00 00"},
        {-0.0, "05 80 00 00 00 00 00 00 00"},
        {INFINITE, "05 7F F0 00 00 00 00 00 00"},
        {"9°"s, "06 07 39 C2 B0"},
        {std::string(64, 'a'), "06 81 01" + repeated(" 61", 64)},
        // The empty string takes no place in the table of strings.
        {Array{""s, "a"s, "b"s, ""s, "b"s}, "09 0B 01  06 01  06 03 61  06 03 62  06 01  06 02"},
        // Traits are referred to, and names share the table of strings with values.
        {Array{TypedObject{"T", {{"x", 1.0}}}, TypedObject{"U", {{"x", true}}}, TypedObject{"U", {{"x", "T"s}}}},
         "09 07 01  0A 13 03 54 03 78 04 01  0A 13 03 55 02 03  0A 05 06 00"},
    };
    for (const auto& [value, hex] : vectors) {
        EXPECT_EQ(amf::encode(value), fromHex(hex)) << hex;
        EXPECT_TRUE(amf::decode(fromHex(hex)) == value) << hex;
    }
    // Compared as bytes after a round trip, not with a value built here.
    const Bytes byteArray = fromHex("0C 05 00 FF");
    EXPECT_EQ(amf::encode(amf::decode(byteArray)), byteArray);
}

TEST(Amf, ReadsFormsThatItNeverWrites) {
    const TypedObject object{"T", {{"x", "s"s}}};
    // In the last vector the outer array is object 0, the eight unsupported values are objects 1
    // to 8 and the array holding true is object 9, so the closing 12 (hex for 18, twice 9) finds
    // it only if none was left out of the count. The eight themselves are read as empty values.
    const Vector vectors[] = {
        {Value(), "00"},
        {2.0, "05 40 00 00 00 00 00 00 00"},
        {TypedObject{"", {{"a", 1.0}, {"b", 2.0}}}, "0A 1B 01 03 61 04 01  03 62 04 02  01"}, // b is dynamic
        {Array{"k"s}, "09 03  03 6B 04 07  01  06 00"},                                       // after an entry named k
        // Following the reference adds nothing to the tables: "n" is string 3, and the empty array is object 2.
        {Array{object, object, "n"s, "n"s, Array(), Array()},
         "09 0D 01  0A 13 03 54 03 78 06 03 73  0A 02  06 03 6E  06 06  09 01 01  09 04"},
        // A date, both kinds of XML, the four vectors and a dictionary each take a place among the objects.
        {Array{{}, {}, {}, {}, {}, {}, {}, {}, Array{true}, Array{true}},
         "09 15 01  08 01 00 00 00 00 00 00 00 00  07 03 61  0B 03 61  0D 03 00 00 00 00 01  0E 01 00"
         "  0F 03 00 00 00 00 00 00 00 00 00  10 03 00 03 2A 01  11 03 00 04 01 02  09 03 01 03  09 12"},
    };
    for (const auto& [value, hex] : vectors) {
        const Bytes bytes = fromHex(hex);
        EXPECT_TRUE(amf::decode(bytes) == value) << hex;
        // No vector has bytes to spare, so any shorter piece, the empty one included, has to be
        // refused.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(amf::decode(ByteView(bytes).first(size)), FormatError) << hex << " cut at " << size;
        }
    }
}

/// Forty arrays, each of which holds the one before it twice.
std::string doublingArrays() {
    // The header 51 is 40 * 2 + 1, for forty elements. Object 0 is the outer array and object 1 an
    // empty one; array `index` + 1 then refers twice to object `index`, written doubled. The
    // largest reference, 39 * 2 = 78, still fits in one byte. Some 280 bytes would thus expand to
    // 2^39 copies of the empty array in the last element alone.
    std::ostringstream hex;
    hex << "09 51 01  09 01 01" << std::hex;
    for (int index = 1; index < 40; ++index) hex << "  09 05 01 09 " << index * 2 << " 09 " << index * 2;
    return hex.str();
}

TEST(Amf, RefusesHostileInputWhetherItIsReadOrSkipped) {
    // BF 41 is 63 * 128 + 65 = 8129, the length 4064 doubled plus one. Referred to 999 times, the
    // name turns about 6 KB of input into some 4 million characters.
    const std::string longName = "BF 41" + repeated(" 61", 4064);
    // A length such as FF FF FF FF promises 268435455 items where hardly a byte follows. A
    // reference to object 0 inside the outer array points to a value that is not finished yet,
    // which would make it contain itself.
    const std::pair<std::string, std::string> cases[] = {
        {"12", "unknown kind"},
        {"06 FF FF FF FF 61", "ends too soon"},
        {"09 FF FF FF FF 01 01", "ends too soon"},
        {"0F FF FF FF FF 00", "ends too soon"},
        {"06 00", "to nowhere"},
        {"09 03 01 09 02", "to nowhere"},
        {"0A 01", "to nowhere"},
        {"09 03 01 09 00", "contains itself"},
        {"0A 13 01 03 61  09 03 01 0A 00", "contains itself"},
        {"0A 07 03 54", "encoding of its own"},
        {"0A FF FF FF F3 01", "too many members"},
        {repeated("09 03 01 ", 100'000) + "01", "too deeply"},
        {doublingArrays(), "expand too far"},
        {"09 8F 51 01 06 " + longName + repeated(" 06 00", 999), "expand too far"},
        {"09 8F 51 01 0A 13 01 " + longName + " 01" + repeated(" 0A 01 01", 999), "expand too far"},
    };
    for (const auto& [hex, reason] : cases) {
        const Bytes bytes = fromHex(hex);
        const auto isRefused = testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason));
        // The nested case is 900,002 characters long as text, so a failure shows just the
        // beginning. Skipping has to give the same reason as decoding, though it returns no value.
        EXPECT_THAT([&] { amf::decode(bytes); }, isRefused) << hex.substr(0, 40);
        EXPECT_THAT([&] { amf::Reader(bytes).skip(); }, isRefused) << hex.substr(0, 40);
    }
}

} // namespace
} // namespace quillane
