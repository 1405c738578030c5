// A texture at its own size. The picture's colours are multiplied by the image's colour, so white leaves it as it is.
#pragma once

#include "platform/display/quad.h"

namespace quillane::inline display {

class Image : public Quad {
public:
    /// Throws an ArgumentError without a texture.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }

    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing smoothing) { change(smoothing_, smoothing); }

protected:
    void paint(const Painter& painter) const override;

private:
    TexturePtr texture_;
    Smoothing smoothing_ = Smoothing::BILINEAR;
};

} // namespace quillane::inline display
