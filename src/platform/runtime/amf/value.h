// Any AMF 3 value, as a tree. It takes many times the memory of its encoding, so bulk belongs in a byte array, and
// what comes from strangers is better read with a Reader.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/bytes.h"

namespace quillane::inline runtime::amf {

struct Member;
struct Value;

/// Shared by the copies of a value; two are equal only if they are one and the same. Never null.
using ByteArray = std::shared_ptr<const Bytes>;
using Array = std::vector<Value>;

struct TypedObject {
    /// Null if there is no such member.
    const Value& operator[](std::string_view name) const;
    bool operator==(const TypedObject& other) const;

    std::string type; // empty for an anonymous object
    std::vector<Member> members;
};

/// Null unless it is given something.
struct Value : std::variant<std::monostate, bool, double, std::string, ByteArray, Array, TypedObject> {
    using variant::variant;

    /// Null if the value is of another kind.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&held());
    }

    bool operator==(const Value& other) const;
    const variant& held() const { return *this; }
};

struct Member {
    bool operator==(const Member&) const = default;

    std::string name;
    Value value;
};

/// Whether the two hold the same: ==, but for byte arrays, which it compares by their contents.
bool haveSameContents(const Value& first, const Value& second);
bool haveSameContents(const TypedObject& first, const TypedObject& second);

Bytes encode(const Value& value);

/// The value that the bytes start with; throws a FormatError as a Reader does. What a Value cannot hold (undefined,
/// dates, XML, vectors and dictionaries) becomes null.
Value decode(ByteView bytes);

} // namespace quillane::inline runtime::amf
