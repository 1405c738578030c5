// Nine- and three-slice pictures: the corners keep their size, the edges stretch along their length and the centre
// both ways. In a box too small for the corners, they shrink to fit.
#pragma once

#include "platform/display/resizable_image.h"

namespace quillane::inline display {

struct SlicedTexture {
    /// Three slices: a cap of the length `start`, a stretching `middle`, and the rest as the other cap.
    static SlicedTexture horizontal(TexturePtr texture, double start, double middle);
    static SlicedTexture vertical(TexturePtr texture, double start, double middle);

    bool operator==(const SlicedTexture&) const = default;

    TexturePtr texture;
    Rect grid; // the centre, in the texture's units
};

class SliceImage : public ResizableImage {
public:
    explicit SliceImage(SlicedTexture slices, double textureScale = 1)
        : ResizableImage(slices.texture, textureScale), slices_(std::move(slices)) {}

    const SlicedTexture& slices() const { return slices_; }

protected:
    void paint(const Painter& painter) const override;

private:
    SlicedTexture slices_;
};

} // namespace quillane::inline display
