// Reads AMF 3 value by value, straight into whatever the caller builds, and trusts nothing in its input.
//
// It throws a FormatError for a value that is cut short or not of the kind asked for, a length beyond the input, a
// reference to nowhere, a cycle, deep nesting, and references that stand for far more than the input. Its time and its
// memory are a small multiple of the input's size. The views that it returns point into the input.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/runtime/amf/marker.h"
#include "platform/runtime/bytes.h"

namespace quillane::inline runtime::amf {

class Reader {
public:
    explicit Reader(ByteView input);

    /// The kind of the next value.
    Marker peek() const;

    /// Reads the next value only if it is null or undefined.
    bool skipNull();
    bool readBoolean();
    /// An integer or a double.
    double readNumber();
    std::string_view readString();
    ByteView readByteArray();

    /// `readElements` reads or skips exactly `count` values, for each of which the input has at least a byte left.
    /// Entries with a name for a key are skipped.
    void readArray(const std::function<void(std::size_t count)>& readElements);

    /// `onType` gets the name of the class, empty for an anonymous object. Then `readMember` reads or skips the value
    /// of each member, sealed or dynamic.
    using NameHandler = std::function<void(std::string_view name)>;
    void readObject(const NameHandler& onType, const NameHandler& readMember);

    /// Passes over a value of any kind.
    void skip();

private:
    struct Traits {
        std::string_view type;
        std::vector<std::string_view> members;
        bool isDynamic = false;
    };

    /// A value that a later one may refer to. It is read again from the input each time, and so never kept.
    struct Referent {
        std::uint32_t offset;
        std::uint32_t expandedSize; // 0 until its end has been read
    };

    /// Given the bits of a header that are left when it turns out to be no reference.
    using BodyReader = std::function<void(std::uint32_t header)>;
    enum class References { FOLLOW, CHECK_ONLY };

    void readReferable(Marker marker, References references, const BodyReader& readBody);
    void readReference(std::uint32_t index, Marker marker, References references, const BodyReader& readBody);
    void readObjectBody(std::uint32_t header, const NameHandler& onType, const NameHandler& readMember);
    Traits readTraits(std::uint32_t header);
    void skipBody(Marker marker, std::uint32_t header);
    void readNamedValues(const NameHandler& readValue);
    std::string_view readText();

    void expect(Marker marker);
    std::uint32_t readU29();
    ByteView take(std::uint64_t count);
    void require(std::uint64_t count) const;
    void expandBy(std::uint64_t size);

    ByteView input_;
    std::size_t position_ = 0;
    int depth_ = 0;
    bool isRevisiting_ = false;  // reading a value again for a reference to it, which adds nothing to the tables
    std::uint64_t expanded_ = 0; // the bytes that references have stood for

    std::deque<std::uint32_t> strings_; // their offsets
    std::deque<Referent> referents_;
    std::deque<Traits> traits_;
    std::size_t traitNameCount_ = 0;
};

} // namespace quillane::inline runtime::amf
