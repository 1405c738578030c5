/*
 * Decodes the data, alters values at random places in the tree, and encodes it again. change and
 * changeEntry call each other to walk down through objects and arrays, and a byte array goes back
 * through mutate, as it may hold AMF itself. All choices are drawn from the one Random passed
 * along, so another draw anywhere shifts what a seed gives from there on.
 */
#include "support/mutation.h"

#include <limits>

#include "platform/runtime/amf/value.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number.h"

namespace quillane {

namespace {

constexpr double INFINITE_NUMBER = std::numeric_limits<double>::infinity();
constexpr double NUMBERS[] = {0,    1,    2,      7,      53,  90,         1000,  10'000,          1e6,         0.5,
                              0.01, 1e-9, 1e-300, 5e-324, 1e9, 2147483647, 1e300, INFINITE_NUMBER, NOT_A_NUMBER};
constexpr double FACTORS[] = {0.01, 0.5, 0.9, 1.1, 2, 100};
// The text with a zero byte states its length, since a string_view made from the literal alone
// would end after the "a".
constexpr std::string_view TEXTS[] = {"",
                                      ".",
                                      "../../x",
                                      "-rf",
                                      "<b>%t&",
                                      "\xFF\xC3",
                                      {"a\0b", 3},
                                      "one\ntwo",
                                      "Parallel Parking",
                                      "30° Pull-Through",
                                      "45° Back-In"};

double oddNumber(Random& random) {
    const double number = random.among(NUMBERS);
    // The sign also turns 0 into -0.0 and makes infinity negative.
    return random.oneIn(5) ? -number : number;
}

amf::Value oddValue(Random& random) {
    // All candidates are built before one is picked, so a call uses up the same draws whichever it
    // returns. Braces evaluate them from left to right, which keeps the sequence the same with
    // every compiler.
    const amf::Value values[] = {{},
                                 true,
                                 oddNumber(random),
                                 std::string(random.among(TEXTS)),
                                 amf::Array(random.below(20)),
                                 amf::TypedObject(),
                                 std::make_shared<const Bytes>()};
    return random.among(values);
}

void change(amf::Value& value, Random& random);

template <class Entry, class ValueOf>
void changeEntry(std::vector<Entry>& entries, Random& random, ValueOf valueOf) {
    // below divides by the size, so an empty list has to leave here. It stays as it was.
    if (entries.empty()) return;
    const auto entry = entries.begin() + random.below(entries.size());
    // Cases 0 to 3 come up once in twenty each. The other sixteen go deeper, so that most changes
    // reach nested values rather than cut off whole branches.
    switch (random.below(20)) {
        case 0: entries.erase(entry); break;
        case 1: entries.push_back(Entry(*entry)); break;
        // Only the value is copied, whereas case 1 repeats the whole entry. The source may be the
        // entry itself, which then keeps its value.
        case 2: valueOf(*entry) = amf::Value(valueOf(random.among(entries))); break;
        case 3: valueOf(*entry) = oddValue(random); break;
        default: change(valueOf(*entry), random);
    }
}

void change(amf::Value& value, Random& random) {
    if (auto* object = std::get_if<amf::TypedObject>(&value)) {
        changeEntry(object->members, random, [](amf::Member& member) -> amf::Value& { return member.value; });
    } else if (auto* array = std::get_if<amf::Array>(&value)) {
        changeEntry(*array, random, [](amf::Value& element) -> amf::Value& { return element; });
    } else if (const auto* bytes = value.as<amf::ByteArray>()) {
        // The bytes are shared and const, so a new array takes their place and other holders keep
        // the old one.
        value = std::make_shared<const Bytes>(mutate(**bytes, random));
    } else if (const auto* number = value.as<double>()) {
        // Scaling keeps a number near its old size, as 90 becomes 81 or 99, while the other two
        // draws in three replace it outright.
        value = random.oneIn(3) ? *number * random.among(FACTORS) : oddNumber(random);
    } else if (const auto* flag = value.as<bool>()) {
        value = !*flag;
    } else if (value.as<std::string>()) {
        value = random.oneIn(8) ? std::string(500, 'W') : std::string(random.among(TEXTS));
    } else {
        value = oddValue(random);
    }
}

} // namespace

Bytes mutate(ByteView original, Random& random) {
    try {
        amf::Value value = amf::decode(original);
        do change(value, random);
        while (random.oneIn(2));
        return amf::encode(value);
    } catch (const Error&) {
        // An error from decoding or encoding ends up here, with the original bytes still
        // untouched. Adding one makes sure that the chosen byte differs; empty data stays empty.
        Bytes bytes(original.begin(), original.end());
        if (!bytes.empty()) ++random.among(bytes);
        return bytes;
    }
}

} // namespace quillane
