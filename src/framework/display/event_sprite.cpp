#include "framework/display/event_sprite.h"

namespace quillane::framework {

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
    disableEvents();
    removeListeners();
    image_.reset();
    removeChildren(true);
    removeFromParent(true);
}

} // namespace quillane::framework
