/*
 * Wraps a text in a vertically scrolling container and passes the enabled state on to it. The text
 * area also picks its background by state before the inherited commit runs.
 */
#include "platform/kit/passive/scroll_text.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

ScrollText::ScrollText(std::string text)
    : ScrollContainer(VerticalLayout{.isJustified = true}), text_(content().add<TextRenderer>(std::move(text))) {
    text_->setWordWrap(true);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
}

void ScrollText::applyStyles() {
    styleProvider<ScrollText>().apply(*this);
}

void ScrollText::commit() {
    text_->setEnabled(isEnabled());
    ScrollContainer::commit();
}

void TextArea::applyStyles() {
    styleProvider<TextArea>().apply(*this);
}

void TextArea::commit() {
    // Disabled goes before focused, whatever has the focus.
    editLook().background = skins_.valueFor(!isEnabled() ? State::DISABLED : hasFocus() ? State::FOCUSED : State::UP);
    ScrollText::commit();
}

} // namespace quillane::kit
