/*
 * Turns an XML index into a map from name to texture once, in the constructor, and lookups then
 * only search that map. Each texture refers to the sheet's own page, so no pixels are copied.
 */
#include "platform/display/texture_atlas.h"

#include "platform/runtime/strings.h"
#include "platform/runtime/xml.h"

namespace quillane::inline display {

TextureAtlas::TextureAtlas(const TexturePtr& sheet, std::string_view indexXml) {
    const Rect whole = required(sheet)->region;
    const XmlElement index = parseXml(indexXml);
    for (const XmlElement* entry : index.childrenNamed("SubTexture")) {
        const auto number = [entry](std::string_view name) { return parseNumber(entry->attribute(name)); };
        const std::string name(entry->attribute("name"));
        // The index counts from the sheet's corner, and the sheet may itself be part of a page:
        // with the sheet at x = 100, an entry with x = 4 begins at 104.
        const Rect region{whole.x + number("x"), whole.y + number("y"), number("width"), number("height")};
        const double scale = entry->attribute("scale").empty() ? 1 : number("scale");
        const bool fits = whole.contains({region.x, region.y}) && region.right() <= whole.right() &&
                          region.bottom() <= whole.bottom();
        // Written as a negation so that a scale of NaN is refused too.
        if (!fits || region.isEmpty() || !(scale > 0)) throw FormatError(concat("The region ", name, " is invalid"));
        // A repeated name replaces the earlier entry.
        textures_[name] = std::make_shared<Texture>(Texture{sheet->page, region, scale, name});
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

std::string TextureAtlas::imagePathOf(std::string_view indexXml) {
    return std::string(parseXml(indexXml).attribute("imagePath"));
}

} // namespace quillane::inline display
