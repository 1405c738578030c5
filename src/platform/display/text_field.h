// Shows a text, and is as large as that text, or as wide as its box if it has one. As with any display object,
// `setWidth` and `setHeight` scale it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/html_text.h"
#include "platform/display/text_layout.h"

namespace quillane::inline display {

class TextField : public DisplayObject {
public:
    explicit TextField(std::string text = {}, const TextFormat& format = {})
        : text_(std::move(text)), options_{.format = format} {}

    /// As it was given, markup included.
    const std::string& text() const { return text_; }
    void setText(std::string text) { changeLayout(text_, std::move(text)); }

    /// See TextOptions for what each means.
    const TextOptions& options() const { return options_; }
    void setOptions(const TextOptions& options) { changeLayout(options_, options); }
    const TextFormat& format() const { return options_.format; }
    void setFormat(const TextFormat& format) { changeLayout(options_.format, format); }
    void setFace(FontFace face) { changeLayout(options_.format.face, face); }
    void setFontSize(double size) { changeLayout(options_.format.size, size); }
    void setColor(Color color) { changeLayout(options_.format.color, color); }
    void setWordWrap(bool wraps) { changeLayout(options_.wordWrap, wraps); }
    void setHtml(bool isHtml) { changeLayout(options_.isHtml, isHtml); }

    /// Made when first asked for after a change, and valid until the next change.
    const TextLayout& layout() const;

protected:
    void extendBounds(Extent& extent, const Matrix& transform) const override { extent.include(box(), transform); }
    void paint(const Painter& painter) const override;

private:
    template <class T>
    void changeLayout(T& field, T value) {
        if (change(field, std::move(value))) layout_.reset();
    }

    Rect box() const { return {0, 0, layout().size().width, layout().size().height}; }

    std::string text_;
    TextOptions options_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace quillane::inline display
