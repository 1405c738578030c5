/*
 * Creates the page symbols from the look's factories during commit(), and drops them when the look
 * is edited so that they are made anew.
 */
#include "platform/kit/passive/page_indicator.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

PageIndicator::Look& PageIndicator::editLook() {
    removeChildren(true);
    return edit(look_);
}

void PageIndicator::applyStyles() {
    styleProvider<PageIndicator>().apply(*this);
}

void PageIndicator::commit() {
    setLayout(HorizontalLayout{look_.gap, look_.padding, HAlign::CENTER, VAlign::MIDDLE});
    if (!look_.normalSymbolFactory || !look_.selectedSymbolFactory) return;
    // Starts after the symbols already there, so a repeated commit adds none.
    for (int page = numChildren(); page < pageCount_; ++page) {
        addChild(page == selectedIndex_ ? look_.selectedSymbolFactory() : look_.normalSymbolFactory());
    }
}

} // namespace quillane::kit
