// The named regions of one picture, as an XML index lists them. `scale` is in pixels per unit, and 1 if left out:
//
//     <TextureAtlas imagePath="Atlas.png">
//       <SubTexture name="Trailer" x="4" y="4" width="68" height="424" scale="2"/>
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/display/texture.h"

namespace quillane::inline display {

class TextureAtlas {
public:
    using Textures = std::map<std::string, TexturePtr, std::less<>>;

    /// Throws a FormatError for an index that is not well formed, or that has a region outside the picture.
    TextureAtlas(const TexturePtr& sheet, std::string_view indexXml);

    /// Null for a name that the index lacks.
    TexturePtr getTexture(std::string_view name) const;
    const Textures& textures() const { return textures_; }

    /// The picture's file, as the index names it.
    static std::string imagePathOf(std::string_view indexXml);

private:
    Textures textures_;
};

} // namespace quillane::inline display
