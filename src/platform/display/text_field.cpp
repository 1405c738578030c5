/*
 * Builds the layout on first need and keeps it; in paint, the length check also fills layout_
 * before it is handed over.
 */
#include "platform/display/text_field.h"

#include "platform/display/draw_list.h"

namespace quillane::inline display {

const TextLayout& TextField::layout() const {
    if (!layout_) layout_ = std::make_shared<TextLayout>(text_, options_);
    return *layout_;
}

void TextField::paint(const Painter& painter) const {
    if (layout().length() > 0) painter.paint({.box = box(), .text = layout_});
}

} // namespace quillane::inline display
