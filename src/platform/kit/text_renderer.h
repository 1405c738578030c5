// The text of a control. Its natural width is that of its longest line. Given less, it wraps if it may, and otherwise
// ends each line that is too long with an ellipsis. An empty text has no width and is one line high.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/text_format.h"
#include "platform/kit/control.h"

namespace quillane::inline display {
class TextField;
}

namespace quillane::kit {

class TextRenderer : public Control {
public:
    struct Look {
        TextFormat format;
        std::optional<TextFormat> disabledFormat;
        HAlign align = HAlign::LEFT;
        std::optional<double> leading; // without one, the kit's default
        bool isHtml = false;           // such a text is never cut short
    };

    explicit TextRenderer(std::string text = {});

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }
    /// Changes the look's format, and does nothing if it is the same.
    void setFormat(const TextFormat& format) { update(look_.format, format); }

    const std::string& text() const { return text_; }
    void setText(std::string text) { update(text_, std::move(text)); }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wraps) { update(wordWrap_, wraps); }

    /// Around the text.
    const Insets& padding() const { return padding_; }
    void setPadding(Insets padding) { update(padding_, padding); }

    /// What draws the text as it has been fitted in; up to date after `validate`.
    const TextField& field() const;

protected:
    void applyStyles() override;
    Size measure() override;

private:
    void fitInto(double room);

    Look look_;
    std::string text_;
    Insets padding_;
    bool wordWrap_ = false;
    std::shared_ptr<TextField> whole_;  // on unbroken lines
    std::shared_ptr<TextField> fitted_; // wrapped or cut short; shown instead when the whole text is too wide
};

} // namespace quillane::kit
