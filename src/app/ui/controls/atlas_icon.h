// Pictures of the application's atlas as the icons of controls.
#pragma once

#include <string_view>

#include "framework/util/asset_loader.h"
#include "platform/kit/image_loader.h"
#include "platform/kit/skin.h"

namespace quillane::app {

/// For a button: that wide, and in proportion. A picture that the atlas lacks keeps a square's room and draws nothing.
inline kit::Skin atlasIcon(std::string_view textureName, double width) {
    const kit::Skin icon = kit::Skin::picture(framework::AssetLoader::assets().getTexture(textureName));
    const Size natural = icon.naturalSize();
    return icon.withSize(width, natural.width > 0 ? width * natural.height / natural.width : width);
}

/// For a layout: black, and at most that wide and high.
inline std::shared_ptr<kit::ImageLoader> addBlackIcon(Sprite& parent, std::string_view textureName, double side) {
    auto icon = parent.add<kit::ImageLoader>(framework::AssetLoader::assets().getTexture(textureName));
    icon->setMaxWidth(side);
    icon->setMaxHeight(side);
    icon->setColor(BLACK);
    return icon;
}

} // namespace quillane::app
