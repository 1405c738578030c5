// A text that stands on its own, on a background if it is given one. The text, its wrapping, its padding and its look
// are a text renderer's. When its style names change, nothing is left of the earlier look.
#pragma once

#include "platform/kit/skin.h"
#include "platform/kit/text_renderer.h"

namespace quillane::kit {

class Label : public TextRenderer {
public:
    using TextRenderer::TextRenderer;

    const Skin& background() const { return background_; }
    void setBackground(const Skin& skin) { change(background_, skin); }

protected:
    void applyStyles() override;
    void paint(const Painter& painter) const override;

private:
    Skin background_;
    bool hasBeenStyled_ = false;
};

} // namespace quillane::kit
