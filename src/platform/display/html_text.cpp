/*
 * Turns light HTML into a flat list of characters, each with its finished format. parseHtml
 * decodes the markup to code points, and HtmlReader eats them from the front: a tag changes the
 * reader's state, while an entity or a plain character is stored through add with the state of
 * that moment. No tree is built, so bold, italic and underline are depth counters and fonts are a
 * stack.
 */
#include "platform/display/html_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/runtime/strings.h"

namespace quillane::inline display {

namespace {

// The search for the end of a tag or an entity goes no further, which keeps the time linear.
constexpr std::size_t LONGEST_TAG = 256;
// Counts the "&" and the ";", so "&#1114111;", the highest code point in decimal, just fits.
constexpr std::size_t LONGEST_ENTITY = 10;

constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"lt", '<'},    {"gt", '>'},    {"amp", '&'},  {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xA0}, {"copy", 0xA9}, {"reg", 0xAE}, {"trade", 0x2122},
};

std::optional<char32_t> entityCode(const std::string& name) {
    for (const auto& [known, code] : ENTITIES) {
        if (name == known) return code;
    }
    if (!name.starts_with('#')) return std::nullopt;
    // The "0" makes "#x41" into "0x41" and "#65" into "065", so one call serves both notations. A
    // bare "#" becomes "0" and is turned down below.
    const int code = toInt(parseNumber(concat("0", name.substr(1))));
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code <= 0 || code > 0x10FFFF || isSurrogate) return std::nullopt;
    return code;
}

/// Empty if the tag has no such attribute.
std::string_view attribute(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(concat(" ", name));
    if (at == std::string_view::npos) return {};
    std::string_view rest = trim(tag.substr(at + 1 + name.size()));
    if (!rest.starts_with('=')) return {};
    rest = trim(rest.substr(1));
    if (rest.starts_with('"') || rest.starts_with('\'')) return rest.substr(1, rest.find(rest[0], 1) - 1);
    return rest.substr(0, rest.find(' '));
}

TextFormat withAttributes(TextFormat format, std::string_view fontTag) {
    if (const std::string_view face = attribute(fontTag, "face"); !face.empty()) format.face = fontFace(face);

    const std::string_view size = attribute(fontTag, "size");
    // A signed size is added to the enclosing one: within size 12, "+2" gives 14 and "-4" gives 8.
    // A result of 0 or less, or one that is no number, changes nothing.
    const bool isRelative = size.starts_with('+') || size.starts_with('-');
    const double newSize = parseNumber(size) + (isRelative ? format.size : 0);
    if (newSize > 0) format.size = newSize;

    if (const std::string_view color = attribute(fontTag, "color"); color.starts_with('#')) {
        const double value = parseNumber(concat("0x", color.substr(1)));
        if (value >= 0 && value <= WHITE) format.color = static_cast<Color>(toInt(value));
    }
    return format;
}

class HtmlReader {
public:
    HtmlReader(std::u32string_view html, const TextFormat& format) : rest_(html), formats_{format} {}

    std::vector<StyledCharacter> read(std::size_t maxLength) {
        while (!rest_.empty() && characters_.size() < maxLength) {
            // A reader that returns true has moved rest_ on, and one that returns false has left
            // it alone, so what neither accepts is added below as a plain character.
            if (readTag() || readEntity()) continue;
            add(rest_.front());
            rest_.remove_prefix(1);
        }
        // The flag is set right after a break has been added, and any later add clears it, so the
        // last character is that break. "<p>a</p><p>b</p>" thus yields "a", one break and "b".
        if (endsWithParagraph_) characters_.pop_back();
        return std::move(characters_);
    }

private:
    /// What stands between `opening`, if that comes next, and `closing`; empty if they enclose nothing.
    std::u32string_view enclosed(char32_t opening, char32_t closing, std::size_t longest) const {
        if (rest_.front() != opening) return {};
        const std::size_t end = rest_.substr(0, longest).find(closing);
        return end == std::u32string_view::npos ? std::u32string_view() : rest_.substr(1, end - 1);
    }

    bool readEntity() {
        const std::u32string_view name = enclosed('&', ';', LONGEST_ENTITY);
        const std::optional<char32_t> code = name.empty() ? std::nullopt : entityCode(toLower(encodeUtf8(name)));
        if (!code) return false;
        add(*code);
        rest_.remove_prefix(name.size() + 2);
        return true;
    }

    bool readTag() {
        const std::u32string_view inside = enclosed('<', '>', LONGEST_TAG);
        // In "a < b <b>c</b>" the first "<" encloses " b <b", and the second "<" in there shows
        // that the first begins no tag.
        if (inside.empty() || inside.find('<') != std::u32string_view::npos) return false;
        const bool closes = inside.front() == '/';
        const std::string tag = toLower(encodeUtf8(inside.substr(closes)));
        if (tag.empty() || tag[0] < 'a' || tag[0] > 'z') return false;
        rest_.remove_prefix(inside.size() + 2);

        if (!closes) open(tag);
        if (closes || tag.ends_with('/')) close(tag);
        return true;
    }

    static std::string_view nameOf(std::string_view tag) { return tag.substr(0, tag.find_first_of(" /")); }

    int* depthOf(std::string_view name) {
        return name == "b" ? &boldDepth_ : name == "i" ? &italicDepth_ : name == "u" ? &underlineDepth_ : nullptr;
    }

    void open(std::string_view tag) {
        const std::string_view name = nameOf(tag);
        if (int* depth = depthOf(name)) ++*depth;
        if (name == "font") formats_.push_back(withAttributes(formats_.back(), tag));
        // After "</p>" the last character is a break already, so a "<p>" that follows adds no
        // empty line.
        const bool isLineBegun = !characters_.empty() && characters_.back().code != '\n';
        if (name == "br" || (name == "p" && isLineBegun)) add('\n');
    }

    void close(std::string_view tag) {
        const std::string_view name = nameOf(tag);
        // A stray closing tag must not take the depth below 0, or the next opening one would have
        // no effect.
        if (int* depth = depthOf(name)) *depth = std::max(0, *depth - 1);
        // The first format is the caller's and has to stay, since add reads the back of the stack.
        if (name == "font" && formats_.size() > 1) formats_.pop_back();
        if (name == "p") {
            add('\n');
            endsWithParagraph_ = true;
        }
    }

    void add(char32_t code) {
        // Changes a copy, so the font's own face returns once the tags close. Italic is applied
        // last and wins over bold.
        TextFormat format = formats_.back();
        if (boldDepth_ > 0) format.face = FontFace::BOLD;
        if (italicDepth_ > 0) format.face = FontFace::ITALIC;
        characters_.push_back({code, format, underlineDepth_ > 0});
        endsWithParagraph_ = false;
    }

    std::u32string_view rest_;
    std::vector<TextFormat> formats_;
    int boldDepth_ = 0;
    int italicDepth_ = 0;
    int underlineDepth_ = 0;
    bool endsWithParagraph_ = false; // whose break, at the very end, begins no further line
    std::vector<StyledCharacter> characters_;
};

} // namespace

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char letter : text) {
        switch (letter) {
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '&': html += "&amp;"; break;
            default: html += letter;
        }
    }
    return html;
}

std::vector<StyledCharacter> parseHtml(std::string_view html, const TextFormat& format, std::size_t maxLength) {
    constexpr std::size_t BYTES_PER_CHARACTER = 16; // ample for its share of the markup
    // Has to outlive the reader, which keeps only a view of it.
    const std::u32string codes = decodeUtf8(html.substr(0, maxLength * BYTES_PER_CHARACTER));
    return HtmlReader(codes, format).read(maxLength);
}

} // namespace quillane::inline display
