#include "platform/kit/image_loader.h"

#include <algorithm>

namespace quillane::kit {

ImageLoader::ImageLoader(TexturePtr source) : picture_(Skin::picture(std::move(source))) {
    setHitArea(HitArea::BOX);
}

void ImageLoader::setSource(TexturePtr source) {
    update(picture_, Skin::picture(std::move(source)).withTint(color()).withTextureScale(textureScale()));
}

Size ImageLoader::measure() {
    const auto [width, height] = picture_.naturalSize();
    if (width <= 0 || height <= 0) return {};
    const double scale = std::min({1.0, maxSize().width / width, maxSize().height / height});
    return {width * (fixedHeight() ? *fixedHeight() / height : scale),
            height * (fixedWidth() ? *fixedWidth() / width : scale)};
}

void ImageLoader::paint(const Painter& painter) const {
    const Size natural = picture_.naturalSize();
    if (natural.width <= 0 || natural.height <= 0) return;
    const double scale = std::min(size().width / natural.width, size().height / natural.height);
    const double width = natural.width * scale, height = natural.height * scale;
    picture_.paint(painter,
                   {std::round((size().width - width) / 2), std::round((size().height - height) / 2), width, height});
}

} // namespace quillane::kit
