// A text that wraps, and scrolls if it is too long; and the same on a background that shows its state.
#pragma once

#include <memory>
#include <string>

#include "platform/kit/scroll_container.h"
#include "platform/kit/state_value_selector.h"
#include "platform/kit/text_renderer.h"

namespace quillane::kit {

class ScrollText : public ScrollContainer {
public:
    explicit ScrollText(std::string text = {});

    TextRenderer::Look& editTextLook() { return text_->editLook(); }

protected:
    void applyStyles() override;
    void commit() override;

private:
    std::shared_ptr<TextRenderer> text_;
};

class TextArea : public ScrollText {
public:
    explicit TextArea(std::string text = {}) : ScrollText(std::move(text)) { setFocusEnabled(true); }

    /// Normal, focused and disabled. They give the area its natural size.
    StateValueSelector<Skin>& editSkins() { return edit(skins_); }

protected:
    void applyStyles() override;
    void commit() override;
    Size measure() override { return look().background.naturalSize(); }

private:
    StateValueSelector<Skin> skins_;
};

} // namespace quillane::kit
