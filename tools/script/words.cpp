#include "words.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::script {

namespace {

constexpr std::string_view BLANKS = " \t";

template <class Number>
bool parse(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end();
}

ArgumentError unexpected(std::string_view expected, std::string_view found) {
    return ArgumentError(concat("Expected ", expected, found.empty() ? "" : concat(" instead of '", found, "'")));
}

} // namespace

std::string_view Words::next() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(BLANKS), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(BLANKS));
    rest_.remove_prefix(word.size());
    return word;
}

bool Words::take(std::string_view phrase) {
    Words wanted(phrase), ahead = *this;
    while (!wanted.rest_.empty()) {
        if (wanted.next() != ahead.next()) return false;
    }
    *this = ahead;
    return true;
}

double Words::number() {
    const std::string_view word = next();
    double value = 0;
    if (!parse(word, value) || !std::isfinite(value)) throw unexpected("a number", word);
    return value;
}

int Words::integer() {
    const std::string_view word = next();
    int value = 0;
    if (!parse(word, value)) throw unexpected("a whole number", word);
    return value;
}

int Words::count() {
    const int value = integer();
    if (value < 0) throw unexpected("a number from 0 up", concat(value));
    return value;
}

std::string_view Words::rest() {
    if (rest_.size() < 2) throw unexpected("a text", "");
    return std::exchange(rest_, {}).substr(1);
}

void Words::end() {
    if (const std::string_view word = next(); !word.empty()) throw unexpected("the end of the line", word);
}

} // namespace quillane::script
