#include "platform/kit/label.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

void Label::applyStyles() {
    if (std::exchange(hasBeenStyled_, true)) editLook() = {};
    styleProvider<Label>().apply(*this);
}

void Label::paint(const Painter& painter) const {
    background_.paint(painter, box());
    TextRenderer::paint(painter);
}

} // namespace quillane::kit
