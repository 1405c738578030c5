// An XML document as a tree of plain values. What is missing reads as empty, so queries can be chained:
//
//     const double minimum = scenario.child("maneuveringspace").child("minimum").number();
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/number.h"

namespace quillane::inline runtime {

struct XmlElement {
    /// The first child of that name, or an empty element.
    const XmlElement& child(std::string_view childName) const;
    /// In document order.
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
    /// Empty if there is no such attribute.
    std::string_view attribute(std::string_view attributeName) const;
    /// The text as `parseNumber` reads it: 0 if there is none, NaN if it is not a number.
    double number() const { return parseNumber(text); }

    std::string name;
    std::string text; // its own, not its children's, without white space around it
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

/// The root element. Throws a FormatError for a document that is not well formed or that nests too deeply.
XmlElement parseXml(std::string_view document);

} // namespace quillane::inline runtime
