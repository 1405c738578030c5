#include "platform/runtime/amf/value.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/amf/reader.h"
#include "platform/runtime/amf/writer.h"

namespace quillane::inline runtime::amf {

namespace {

/// Room for the encoding of most values, so that large byte arrays are copied only once.
std::size_t estimateSize(const Value& value) {
    std::size_t size = 16;
    if (const auto* text = value.as<std::string>()) size += text->size();
    if (const auto* bytes = value.as<ByteArray>()) size += (*bytes)->size();
    if (const auto* array = value.as<Array>()) {
        for (const Value& element : *array) size += estimateSize(element);
    }
    if (const auto* object = value.as<TypedObject>()) {
        size += object->type.size();
        for (const Member& member : object->members) size += member.name.size() + estimateSize(member.value);
    }
    return size;
}

struct ValueWriter {
    void write(const Value& value) { std::visit(*this, value.held()); }

    void operator()(std::monostate) { writer.writeNull(); }
    void operator()(bool flag) { writer.writeBoolean(flag); }
    void operator()(double number) { writer.writeNumber(number); }
    void operator()(const std::string& text) { writer.writeString(text); }
    void operator()(const ByteArray& bytes) { writer.writeByteArray(*bytes); }

    void operator()(const Array& array) {
        writer.beginArray(array.size());
        for (const Value& element : array) write(element);
    }

    void operator()(const TypedObject& object) {
        std::vector<std::string_view> names;
        for (const Member& member : object.members) names.push_back(member.name);
        writer.beginObject(object.type, names);
        for (const Member& member : object.members) write(member.value);
    }

    Writer& writer;
};

Value readValue(Reader& reader) {
    switch (reader.peek()) {
        case Marker::FALSE_VALUE:
        case Marker::TRUE_VALUE: return reader.readBoolean();
        case Marker::INTEGER:
        case Marker::DOUBLE: return reader.readNumber();
        case Marker::STRING: return std::string(reader.readString());
        case Marker::BYTE_ARRAY: {
            const ByteView bytes = reader.readByteArray();
            return std::make_shared<const Bytes>(bytes.begin(), bytes.end());
        }
        case Marker::ARRAY: {
            Array array;
            reader.readArray([&](std::size_t count) {
                while (array.size() < count) array.push_back(readValue(reader));
            });
            return Value(std::move(array));
        }
        case Marker::OBJECT: {
            TypedObject object;
            const auto readMember = [&](std::string_view name) {
                Value value = readValue(reader);
                object.members.push_back({std::string(name), std::move(value)});
            };
            reader.readObject([&](std::string_view type) { object.type = type; }, readMember);
            return Value(std::move(object));
        }
        default: reader.skip(); return {};
    }
}

} // namespace

const Value& TypedObject::operator[](std::string_view name) const {
    static const Value missing;
    for (const Member& member : members) {
        if (member.name == name) return member.value;
    }
    return missing;
}

bool TypedObject::operator==(const TypedObject& other) const {
    return type == other.type && members == other.members;
}

bool Value::operator==(const Value& other) const {
    return held() == other.held();
}

bool haveSameContents(const Value& first, const Value& second) {
    if (first.index() != second.index()) return false;
    if (const ByteArray* bytes = first.as<ByteArray>())
        return *bytes == *second.as<ByteArray>() || **bytes == **second.as<ByteArray>();
    if (const Array* array = first.as<Array>()) {
        const Array& other = *second.as<Array>();
        return std::equal(array->begin(), array->end(), other.begin(), other.end(),
                          [](const Value& one, const Value& another) { return haveSameContents(one, another); });
    }
    if (const TypedObject* object = first.as<TypedObject>())
        return haveSameContents(*object, *second.as<TypedObject>());
    return first == second;
}

bool haveSameContents(const TypedObject& first, const TypedObject& second) {
    return first.type == second.type && std::equal(first.members.begin(), first.members.end(), second.members.begin(),
                                                   second.members.end(), [](const Member& one, const Member& another) {
                                                       return one.name == another.name &&
                                                              haveSameContents(one.value, another.value);
                                                   });
}

Bytes encode(const Value& value) {
    Writer writer(estimateSize(value));
    ValueWriter{writer}.write(value);
    return std::move(writer).finish();
}

Value decode(ByteView bytes) {
    Reader reader(bytes);
    return readValue(reader);
}

} // namespace quillane::inline runtime::amf
