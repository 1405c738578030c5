// A picture as a control, so that a layout can place it. It keeps its proportions: it is drawn as large as fits its
// box, in the middle, and where only one side is set or limited the other follows.
#pragma once

#include "platform/kit/control.h"
#include "platform/kit/skin.h"

namespace quillane::kit {

class ImageLoader : public Control {
public:
    explicit ImageLoader(TexturePtr source = nullptr);

    /// Null shows nothing.
    const TexturePtr& source() const { return picture_.texture; }
    void setSource(TexturePtr source);

    double textureScale() const { return picture_.textureScale; }
    void setTextureScale(double scale) { update(picture_.textureScale, scale); }

    Color color() const { return picture_.color; }
    void setColor(Color tint) { change(picture_.color, tint); }

protected:
    Size measure() override;
    void paint(const Painter& painter) const override;

private:
    Skin picture_;
};

} // namespace quillane::kit
