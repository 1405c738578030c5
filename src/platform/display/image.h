// A texture at its own size. The picture's colours are multiplied by the image's colour, so white leaves it as it is.
//
// Without a texture, as for a name that no atlas holds, it draws nothing but keeps a box of one unit square, so that it
// can still be sized and placed as the picture would have been, and whatever holds it keeps its bounds.
#pragma once

#include "platform/display/quad.h"

namespace quillane::inline display {

class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    /// Null when it draws nothing.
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
