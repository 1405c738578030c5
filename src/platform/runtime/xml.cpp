/*
 * Parses XML with RapidXML and copies the result into XmlElement values that own their strings.
 * parseXml refuses zero bytes, has checkDepth scan the raw text, and only then lets the parser and
 * toElement recurse. The parser's buffer and tree last no longer than that call, while the lookups
 * return references, pointers and views into the copied tree.
 */
#include "platform/runtime/xml.h"

#include <algorithm>
#include <memory>

#include <rapidxml/rapidxml.hpp>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

namespace {

constexpr int MAX_DEPTH = 64;
constexpr std::size_t NOWHERE = std::string_view::npos;

/// Where the markup that `text` starts with has its closing bracket.
std::size_t endOfMarkup(std::string_view text) {
    // The search starts after the opening mark, so that its own dashes cannot count as part of the
    // closing one.
    if (text.starts_with("<!--")) return text.find("-->", 4);
    if (text.starts_with("<![CDATA[")) return text.find("]]>");
    if (text.starts_with("<?")) return text.find("?>", 2);
    std::size_t at = 0;
    // Quoted values are skipped whole, as they may hold a '>': in b="1>2" the search stops at the
    // first quote, jumps to the second and goes on from there. A quote left open gives NOWHERE.
    while ((at = text.find_first_of("\"'>", at + 1)) != NOWHERE && text[at] != '>') {
        at = text.find(text[at], at + 1);
        if (at == NOWHERE) break;
    }
    return at;
}

/// RapidXML recurses without a limit, so the depth has to be known before it starts.
void checkDepth(std::string_view text) {
    int depth = 0;
    for (std::size_t start = text.find('<'); start != NOWHERE; start = text.find('<')) {
        text.remove_prefix(start);
        const std::size_t end = endOfMarkup(text);
        if (end == NOWHERE) throw FormatError("unexpected end of data");
        if (text[1] == '/') {
            // Without the floor at 0, stray closing tags would lower the count and let later
            // elements nest past the limit.
            depth = std::max(0, depth - 1);
        } else if (text[1] != '!' && text[1] != '?' && text[end - 1] != '/' && ++depth > MAX_DEPTH) {
            throw FormatError("elements are nested too deeply");
        }
        text.remove_prefix(end);
    }
}

XmlElement toElement(const rapidxml::xml_node<>& node) {
    XmlElement element{.name = node.name()};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
        element.attributes.emplace_back(attribute->name(), attribute->value());
    }
    std::string text;
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element) {
            element.children.push_back(toElement(*child));
        } else {
            // Text between child elements is joined before trimming: " x ", a child and "y " give
            // "x y".
            text.append(child->value(), child->value_size());
        }
    }
    element.text = trim(text);
    return element;
}

} // namespace

// The shared empty element outlives every call, so a chain of lookups can go on from it.
const XmlElement& XmlElement::child(std::string_view childName) const {
    static const XmlElement missing;
    for (const XmlElement& element : children) {
        if (element.name == childName) return element;
    }
    return missing;
}

// The pointers lead into `children` and hold only while that vector is neither changed nor
// destroyed.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == childName) found.push_back(&element);
    }
    return found;
}

std::string_view XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return {};
}

XmlElement parseXml(std::string_view document) {
    // RapidXML reads up to the first zero byte, so whatever followed one would be silently left
    // out.
    if (document.find('\0') != NOWHERE) throw FormatError("not UTF-8 text");
    checkDepth(document);

    std::string buffer(document);                                   // parsed in place
    const auto tree = std::make_unique<rapidxml::xml_document<>>(); // 64 KB: too much for a browser's stack
    try {
        tree->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        const std::string_view before = document.substr(0, error.where<char>() - buffer.data());
        throw FormatError(concat(error.what(), " on line ", std::count(before.begin(), before.end(), '\n') + 1));
    }

    const auto* root = tree->first_node();
    // With these parse flags, declarations and comments make no nodes, so they may stand beside
    // the root.
    if (!root || root->type() != rapidxml::node_element || root->next_sibling()) {
        throw FormatError("expected one root element");
    }
    return toElement(*root);
}

} // namespace quillane::inline runtime
