// A texture repeated from the top left corner of a box, and cut off at its right and bottom edges.
#pragma once

#include "platform/display/resizable_image.h"

namespace quillane::inline display {

class TiledImage : public ResizableImage {
public:
    explicit TiledImage(TexturePtr texture, double textureScale = 1)
        : ResizableImage(texture, textureScale), texture_(std::move(texture)) {}

    const TexturePtr& texture() const { return texture_; }

protected:
    void paint(const Painter& painter) const override;

private:
    TexturePtr texture_;
};

} // namespace quillane::inline display
