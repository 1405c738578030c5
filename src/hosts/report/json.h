// Writing JSON. A value is its own text, so values nest by being joined.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillane::hosts {

class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    /// null
    Json() = default;
    /// In full; what is not finite is null.
    Json(double number);
    /// Bytes that are not UTF-8 become U+FFFD.
    static Json string(std::string_view text);
    static Json boolean(bool value) { return Json(std::string(value ? "true" : "false")); }
    static Json array(const std::vector<Json>& elements);
    static Json object(const Members& members = {});

    /// This object with one member more, at its end.
    Json with(std::string_view name, const Json& value) const;

    const std::string& text() const { return text_; }

private:
    explicit Json(std::string text) : text_(std::move(text)) {}

    std::string text_ = "null";
};

} // namespace quillane::hosts
