/*
 * Walks the input with a single cursor, position_, and hands over each value as it is met. Inline
 * strings, referable values and traits enter three tables in order of appearance, because later
 * references name them by index; skipped values therefore run through the same routines as wanted
 * ones. A reference to a value is followed by moving the cursor back to the first occurrence,
 * reading it again with isRevisiting_ set so that the tables do not grow, and then returning.
 */
#include "platform/runtime/amf/reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime::amf {

namespace {

// Nested values are read by recursion, so this also bounds the use of the call stack.
constexpr int MAX_DEPTH = 64;
constexpr std::size_t MAX_TRAIT_NAMES = 65536; // of classes and sealed members, in all

/// References may stand for this many times the input's size, and for a little more in a short input.
constexpr std::uint64_t MAX_EXPANSION = 16;
constexpr std::uint64_t FREE_EXPANSION = 65536;
/// Two such sizes still add up to 32 bits.
constexpr std::uint64_t MAX_SIZE = 0x7FFFFFFF;

[[noreturn]] void fail(const char* reason) {
    throw FormatError(concat("Invalid AMF 3: ", reason));
}

template <class Table>
auto& lookUp(Table& table, std::uint32_t index) {
    if (index >= table.size()) fail("a reference to nowhere");
    return table[index];
}

} // namespace

// The limit lets the tables keep offsets in 32 bits.
Reader::Reader(ByteView input) : input_(input) {
    if (input.size() > MAX_SIZE) fail("the input is too large");
}

Marker Reader::peek() const {
    require(1);
    if (input_[position_] > static_cast<std::uint8_t>(Marker::DICTIONARY)) fail("an unknown kind of value");
    return static_cast<Marker>(input_[position_]);
}

bool Reader::skipNull() {
    const Marker marker = peek();
    if (marker != Marker::NULL_VALUE && marker != Marker::UNDEFINED) return false;
    ++position_;
    return true;
}

bool Reader::readBoolean() {
    const bool value = peek() == Marker::TRUE_VALUE;
    // Any other kind fails here, as it is not FALSE_VALUE either.
    expect(value ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
    return value;
}

double Reader::readNumber() {
    if (peek() == Marker::INTEGER) {
        ++position_;
        const auto bits = static_cast<std::int32_t>(readU29());
        // The upper half of the 29-bit range is negative: 0x1FFFFFFF becomes 536870911 - 536870912
        // = -1.
        return bits < U29_LIMIT / 2 ? bits : bits - U29_LIMIT;
    }
    expect(Marker::DOUBLE);
    std::uint64_t bits = 0;
    // The most significant byte comes first.
    for (const std::uint8_t byte : take(sizeof bits)) bits = bits << 8 | byte;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string_view Reader::readString() {
    expect(Marker::STRING);
    return readText();
}

ByteView Reader::readByteArray() {
    ByteView bytes;
    readReferable(Marker::BYTE_ARRAY, References::FOLLOW, [&](std::uint32_t length) { bytes = take(length); });
    return bytes;
}

void Reader::readArray(const std::function<void(std::size_t)>& readElements) {
    readReferable(Marker::ARRAY, References::FOLLOW, [&](std::uint32_t count) {
        readNamedValues([this](std::string_view) { skip(); });
        // Each value takes at least a byte, so a count beyond the remaining input is refused
        // before the caller can reserve memory for it.
        require(count);
        readElements(count);
    });
}

void Reader::readObject(const NameHandler& onType, const NameHandler& readMember) {
    readReferable(Marker::OBJECT, References::FOLLOW,
                  [&](std::uint32_t header) { readObjectBody(header, onType, readMember); });
}

void Reader::skip() {
    switch (const Marker marker = peek()) {
        case Marker::UNDEFINED:
        case Marker::NULL_VALUE:
        case Marker::FALSE_VALUE:
        case Marker::TRUE_VALUE: ++position_; break;
        case Marker::INTEGER:
        case Marker::DOUBLE: readNumber(); break;
        case Marker::STRING: readString(); break;
        default:
            readReferable(marker, References::CHECK_ONLY,
                          [this, marker](std::uint32_t header) { skipBody(marker, header); });
    }
}

void Reader::skipBody(Marker marker, std::uint32_t header) {
    const std::uint64_t count = header;
    const auto skipNamed = [this](std::string_view) { skip(); };
    // Values left for the loop at the end. A false count cannot keep it running, since each skip
    // uses up input or fails.
    std::uint64_t values = 0;
    switch (marker) {
        case Marker::DATE: take(8); break;
        case Marker::OBJECT: readObjectBody(header, {}, skipNamed); break;
        // A vector and a dictionary open with a byte of flags.
        case Marker::INT_VECTOR:
        case Marker::UINT_VECTOR: take(1 + count * 4); break;
        case Marker::DOUBLE_VECTOR: take(1 + count * 8); break;
        case Marker::OBJECT_VECTOR:
            take(1);
            readText(); // the class of the elements
            values = count;
            break;
        case Marker::DICTIONARY:
            take(1);
            values = count * 2;
            break;
        case Marker::ARRAY:
            readNamedValues(skipNamed);
            values = count;
            break;
        default: take(count); // XML and byte arrays
    }
    while (values-- > 0) skip();
}

// The lowest bit of the header is 1 for a value that follows inline and 0 for a reference: 7 means
// a body with header 3, and 6 means entry 3 of referents_.
void Reader::readReferable(Marker marker, References references, const BodyReader& readBody) {
    const std::size_t start = position_;
    expect(marker);
    const std::uint32_t header = readU29();
    if (!(header & 1)) return readReference(header >> 1, marker, references, readBody);

    if (++depth_ > MAX_DEPTH) fail("values are nested too deeply");
    if (isRevisiting_) {
        readBody(header >> 1);
    } else {
        // Entered before the body is read, so an outer value has a lower index than those inside
        // it. The deque keeps this reference valid while they are added.
        Referent& referent = referents_.emplace_back(Referent{static_cast<std::uint32_t>(start), 0});
        const std::uint64_t expandedBefore = expanded_;
        readBody(header >> 1);
        // Includes what inner references stand for: a value of 10 bytes that refers to one of 50
        // has a size of 60.
        referent.expandedSize = static_cast<std::uint32_t>(position_ - start + expanded_ - expandedBefore);
    }
    --depth_;
}

void Reader::readReference(std::uint32_t index, Marker marker, References references, const BodyReader& readBody) {
    const Referent referent = lookUp(referents_, index);
    if (referent.expandedSize == 0) fail("a value contains itself");
    // Charged even if the reference is only checked. Skipping stops after this, so repeated
    // references cost no repeated walks.
    expandBy(referent.expandedSize);
    if (references == References::CHECK_ONLY) return;

    // The offset is that of the marker, so the second reading also checks that the value is of the
    // wanted kind.
    const std::size_t resumeAt = std::exchange(position_, referent.offset);
    const bool wasRevisiting = std::exchange(isRevisiting_, true);
    readReferable(marker, references, readBody);
    // Not simply false: references nest, and the rest of an outer revisit must still leave the
    // tables alone.
    isRevisiting_ = wasRevisiting;
    position_ = resumeAt;
}

void Reader::readObjectBody(std::uint32_t header, const NameHandler& onType, const NameHandler& readMember) {
    Traits revisited;
    const Traits* traits = &revisited;
    if (!(header & 1)) {
        traits = &lookUp(traits_, header >> 1);
        // Referring to traits repeats all their names for the caller, so they count as expansion.
        expandBy(traits->type.size());
        for (const std::string_view name : traits->members) expandBy(name.size());
    } else if (isRevisiting_) {
        revisited = readTraits(header >> 1);
    } else {
        // A deque, because members may add traits while this pointer is in use.
        traits = &traits_.emplace_back(readTraits(header >> 1));
    }

    if (onType) onType(traits->type);
    for (const std::string_view name : traits->members) readMember(name);
    if (traits->isDynamic) readNamedValues(readMember);
}

// Two flag bits have already been shifted off. From an original 0x2B, 10 is left: the lowest bit
// is clear, the next one makes the object dynamic, and the rest gives 2 sealed members.
Reader::Traits Reader::readTraits(std::uint32_t header) {
    if (header & 1) fail("an object with an encoding of its own");
    const std::uint32_t count = header >> 2;
    // Counted before any name is read, so that a huge count fails at once.
    if (!isRevisiting_) traitNameCount_ += 1 + count;
    if (traitNameCount_ > MAX_TRAIT_NAMES) fail("too many members");

    Traits traits{.type = readText(), .isDynamic = (header & 2) != 0};
    while (traits.members.size() < count) traits.members.push_back(readText());
    return traits;
}

// An empty name ends the list.
void Reader::readNamedValues(const NameHandler& readValue) {
    for (std::string_view name = readText(); !name.empty(); name = readText()) readValue(name);
}

std::string_view Reader::readText() {
    const std::size_t start = position_;
    const std::uint32_t header = readU29();
    if (header & 1) {
        const std::string_view text = asText(take(header >> 1));
        // Empty strings get no index; entering one would shift all later references.
        if (!text.empty() && !isRevisiting_) strings_.push_back(static_cast<std::uint32_t>(start));
        return text;
    }
    const std::size_t resumeAt = std::exchange(position_, lookUp(strings_, header >> 1));
    // The offset leads to an inline header, whose upper bits are the length.
    const std::string_view text = asText(take(readU29() >> 1));
    position_ = resumeAt;
    expandBy(text.size());
    return text;
}

void Reader::expect(Marker marker) {
    if (peek() != marker) fail("a value of the wrong kind");
    ++position_;
}

// Up to three bytes give 7 bits each, with the top bit set if more follow; a fourth gives all 8.
// So 0x81 0x00 is 128.
std::uint32_t Reader::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = take(1)[0];
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    return value << 8 | take(1)[0];
}

ByteView Reader::take(std::uint64_t count) {
    require(count);
    const ByteView bytes = input_.subspan(position_, count);
    position_ += bytes.size();
    return bytes;
}

void Reader::require(std::uint64_t count) const {
    // The cursor never passes the end, so the subtraction cannot wrap, whereas adding a count to
    // the position might.
    if (count > input_.size() - position_) fail("the input ends too soon");
}

void Reader::expandBy(std::uint64_t size) {
    if (isRevisiting_) return; // counted whole at the reference
    expanded_ += size;
    // An input of 1000 bytes may expand by 16000 + 65536 = 81536.
    if (expanded_ > std::min(input_.size() * MAX_EXPANSION + FREE_EXPANSION, MAX_SIZE)) {
        fail("references expand too far");
    }
}

} // namespace quillane::inline runtime::amf
