/*
 * Loads images from file bytes, a named asset or a texture, all of which end in loadImage, where
 * the child is added and remembered. destroy undoes this and also drops the listeners and the
 * place in the parent.
 */
#include "framework/display/event_sprite.h"

#include "framework/util/asset_loader.h"
#include "platform/display/image_file.h"

namespace quillane::framework {

Image& EventSprite::loadEmbeddedImage(ByteView file, bool center, Smoothing smoothing) {
    return loadImageFromTexture(textureFromImageFile(file), center, smoothing);
}

Image& EventSprite::loadTexture(std::string_view name, bool center) {
    return loadImageFromTexture(AssetLoader::assets().getTexture(name), center);
}

Image& EventSprite::loadImageFromTexture(TexturePtr texture, bool center, Smoothing smoothing) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setSmoothing(smoothing);
    return loadImage(std::move(image), center);
}

Image& EventSprite::loadImage(std::shared_ptr<Image> image, bool center) {
    addChild(image);
    if (center) image->alignPivot();
    image_ = std::move(image);
    return *image_;
}

void EventSprite::destroy() {
    // This call is virtual, so a subclass gives up its own registrations first. Leaving the parent
    // comes last, as that can release this object.
    disableEvents();
    removeListeners();
    image_.reset();
    removeChildren(true);
    removeFromParent(true);
}

} // namespace quillane::framework
