/*
 * Builds JSON as finished text: arrays and objects join the texts of their parts. Strings and
 * member names are escaped when they are made, so nesting needs no second escaping.
 */
#include "hosts/report/json.h"

#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

std::string escape(char32_t character) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    if (character == '"' || character == '\\') return concat('\\', static_cast<char>(character));
    if (character == '\n') return "\\n";

    // Besides the control characters, those that some readers take for the end of a line.
    const bool isPlain = character >= ' ' && character != 0x85 && character != 0x2028 && character != 0x2029;
    if (isPlain) return encodeUtf8({&character, 1});
    std::string code = "\\u";
    for (const int shift : {12, 8, 4, 0}) code += DIGITS[character >> shift & 0xF];
    return code;
}

} // namespace

Json::Json(double number) {
    // Otherwise the text keeps its default, null, since JSON has no infinity or NaN.
    if (std::isfinite(number)) text_ = formatNumber(number);
}

Json Json::string(std::string_view text) {
    std::string escaped;
    for (const char32_t character : decodeUtf8(text)) escaped += escape(character);
    return Json(concat('"', escaped, '"'));
}

Json Json::array(const std::vector<Json>& elements) {
    std::string list;
    for (const Json& element : elements) list += concat(list.empty() ? "" : ", ", element.text_);
    return Json(concat('[', list, ']'));
}

Json Json::object(const Members& members) {
    std::string list;
    for (const auto& [name, value] : members) {
        list += concat(list.empty() ? "" : ", ", string(name).text_, ": ", value.text_);
    }
    return Json(concat('{', list, '}'));
}

Json Json::with(std::string_view name, const Json& value) const {
    const std::string member = concat(string(name).text_, ": ", value.text_);
    // Replaces the closing brace, so {"a": 1} with b as 2 becomes {"a": 1, "b": 2}. The value must
    // already be an object, which is not checked, and a name that is there already is added again.
    return Json(text_ == "{}" ? concat('{', member, '}')
                              : concat(text_.substr(0, text_.size() - 1), ", ", member, '}'));
}

} // namespace quillane::hosts
