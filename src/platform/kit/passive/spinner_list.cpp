/*
 * Shows three rows' height of a column, with the selected row in the middle. The highest row sets
 * the end padding, the height limit and the scroll step.
 */
#include "platform/kit/passive/spinner_list.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

SpinnerList::SpinnerList(const std::vector<std::string>& items, int selectedIndex) : selectedIndex_(selectedIndex) {
    for (const std::string& item : items) rows_.push_back(content().add<TextRenderer>(item));
}

void SpinnerList::applyStyles() {
    styleProvider<SpinnerList>().apply(*this);
}

void SpinnerList::commit() {
    double rowHeight = 0;
    for (int index = 0; index < std::ssize(rows_); ++index) {
        rows_[index]->setFormat(labelFormats_.valueFor(State::UP, index == selectedIndex_));
        // The format can change the height, so it is set before the row is validated and measured.
        rows_[index]->validate();
        rowHeight = std::max(rowHeight, rows_[index]->height());
    }
    // A row's room at either end lets the first and the last reach the middle.
    content().setLayout(
        VerticalLayout{.padding = {.top = rowHeight, .bottom = rowHeight}, .horizontalAlign = HAlign::CENTER});
    setMaxHeight(3 * rowHeight);
    // With rows 30 high and no gaps, row 2 starts at 90; scrolled by 60, it lies 30 down a view of
    // 90.
    setScrollPosition({0, selectedIndex_ * rowHeight});
    ScrollContainer::commit();
}

} // namespace quillane::kit
