// The base of the vehicles and of every screen: a container whose events can be switched and that can destroy itself.
#pragma once

#include <memory>
#include <string_view>

#include "framework/interfaces/i_destroyable.h"
#include "framework/interfaces/i_event_toggle.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"

namespace quillane::framework {

class EventSprite : public Sprite, public IEventToggle, public IDestroyable {
public:
    /// Each of these adds an image as the last child, with its pivot at its centre if `center`. An earlier one stays.
    Image& loadEmbeddedImage(ByteView file, bool center = true, Smoothing smoothing = Smoothing::BILINEAR);
    Image& loadImageFromTexture(TexturePtr texture, bool center = true, Smoothing smoothing = Smoothing::BILINEAR);
    Image& loadTexture(std::string_view name, bool center = true);
    void setImage(std::shared_ptr<Image> image) { loadImage(std::move(image), false); }

    void enableEvents() override {}
    void disableEvents() override {}

    /// Safe inside any handler, the object's own included.
    void destroy() override;

protected:
    Image& loadImage(std::shared_ptr<Image> image, bool center = true);

    /// The one loaded last.
    std::shared_ptr<Image> image_;
};

} // namespace quillane::framework
