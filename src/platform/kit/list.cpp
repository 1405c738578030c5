/*
 * Shows items through a small set of renderers that move from row to row as the list scrolls. A
 * change of items, layout or renderers goes through refreshRows(), which resets the offsets and
 * asks for validation. measureContent() then estimates heights from the first rows, and
 * layOutContent() repeats placeRows() until the heights it finds agree with the offsets. Both
 * borrow renderers with takeRow() and correct the offsets with fitRow(), so offsets_ must have one
 * entry more than there are items whenever a row is handled.
 */
#include "platform/kit/list.h"

#include <algorithm>

#include "platform/kit/style_provider.h"

namespace quillane::kit {

// Items and selection

void List::setSelectedIndex(int index) {
    // With 3 items, both 3 and -5 become -1. The event goes last, as a listener may destroy the
    // list.
    if (update(selectedIndex_, index >= 0 && index < itemCount_ ? index : -1)) dispatch(Event::CHANGE);
}

void List::chooseRow(int index) {
    if (!isEnabled()) return;
    // A listener to the change may drop the list, which must survive until the second event is
    // sent.
    const auto keptAlive = retain();
    setSelectedIndex(index);
    dispatch(ITEM_TRIGGERED);
}

void List::itemsChanged(int count) {
    itemCount_ = count;
    hasNewItems_ = true;
    // The offsets must fit the new count before the selection is cleared, because that can run
    // listeners that use the list.
    refreshRows();
    setSelectedIndex(-1);
}

void List::setLayout(const VerticalLayout& layout) {
    if (update(layout_, layout)) refreshRows();
}

void List::setItemRendererStyleName(std::string_view name) {
    // A renderer gets this name only when it is made, so a new name needs new renderers.
    if (update(itemRendererStyleName_, std::string(name))) discardRows();
}

void List::applyStyles() {
    styleProvider<List>().apply(*this);
}

void List::dispose() {
    discardRows();
    Scroller::dispose();
}

// The renderers

void List::refreshRows() {
    // Each renderer keeps its place, so that a press on it outlasts the change.
    for (const auto& row : rows_) row->showsItem_ = false;
    // The extra entry is the end of the last row, which rowHeight() reads as the next row's start.
    offsets_.assign(itemCount_ + 1, 0);
    measuredCount_ = 0;
    widestRow_ = 0;
    invalidate();
}

void List::discardRows() {
    for (const auto& row : std::exchange(rows_, {})) {
        row->index_ = -1;
        row->control().removeFromParent(true);
    }
    refreshRows();
}

Control* List::itemRendererAt(int index) const {
    // Without this check, -1 would find a spare renderer.
    ListRow* row = index < 0 ? nullptr : findRow(index);
    return row ? &row->control() : nullptr;
}

ListRow* List::findRow(int index) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [index](auto& row) { return row->index_ == index; });
    return found == rows_.end() ? nullptr : found->get();
}

ListRow& List::takeRow(int index) {
    ListRow* row = findRow(index);
    // A spare renderer is used before a new one is made.
    if (!row) row = findRow(-1);
    if (!row) {
        row = rows_.emplace_back(makeRow()).get();
        row->owner_ = this;
        if (!itemRendererStyleName_.empty()) row->control().addStyleName(itemRendererStyleName_);
    }
    Control& control = row->control();
    // The exchange stands first so that the index is stored even when the row must be refilled
    // anyway. A row that keeps its index and still shows its item is not filled again.
    if (std::exchange(row->index_, index) != index || !row->showsItem_) {
        row->showLabel(fillRow(*row, index));
        row->showsItem_ = row->hasNewData_ = true;
        control.invalidate();
    }
    row->showSelected(index == selectedIndex_);
    control.setEnabled(isEnabled());
    if (!control.parent()) canvas().addChild(share(control));
    return *row;
}

void List::releaseRowsOutside(int first, int end) {
    for (const auto& row : rows_) {
        if (row->index_ < first || row->index_ >= end) row->index_ = -1;
    }
}

void List::putSpareRowsAway() {
    // As the list scrolls, the number of rows in view goes up and down by one.
    constexpr int MAX_SPARE_ROWS = 2;
    int spareCount = 0;
    // Of four spare rows, two leave the canvas but are kept for takeRow() to add again, and the
    // other two are dropped.
    std::erase_if(rows_, [&spareCount](const std::shared_ptr<ListRow>& row) {
        if (row->index_ >= 0) return false;
        const bool isSurplus = ++spareCount > MAX_SPARE_ROWS;
        row->control().removeFromParent(isSurplus);
        return isSurplus;
    });
}

// Measuring

/// Validates the row in its place, and tells whether the place had to be resized for it.
bool List::fitRow(ListRow& row, std::optional<double> viewWidth) {
    const int index = row.index_;
    Control& control = row.control();
    const bool isStretched = layout_.isJustified && viewWidth;
    // Until the first row is measured the offsets are all zero and give no height to impose.
    control.imposeSize(isStretched ? std::optional(*viewWidth - layout_.padding.horizontal()) : std::nullopt,
                       measuredCount_ > 0 ? std::optional(rowHeight(index)) : std::nullopt);
    control.validate();
    widestRow_ = std::max(widestRow_, control.preferredSize().width);

    // Whole units keep every row sharp.
    const double height = std::max(1.0, std::round(control.preferredSize().height));
    const double growth = height - rowHeight(index);
    // The first row sets the height for all; later ones only shift what follows them. With a gap
    // of 2 and a first height of 40, the offsets are 0, 42, 84. If row 1 then turns out 50 high,
    // its growth of 10 moves the last to 94.
    if (measuredCount_ == 0) {
        for (int i = 0; i <= itemCount_; ++i) offsets_[i] = i * (height + layout_.gap);
    } else if (std::abs(growth) >= 0.5) {
        for (int i = index + 1; i <= itemCount_; ++i) offsets_[i] += growth;
    } else {
        return false;
    }
    return true;
}

double List::heightOfRows(int count) const {
    // Each offset counts a gap after every row before it, so the last gap comes off; with no rows
    // there is none.
    return offsets_[count] - (count > 0 ? layout_.gap : 0) + layout_.padding.vertical();
}

Size List::measureContent(std::optional<double> viewWidth, std::optional<double> viewHeight) {
    const int count = std::min(itemCount_, MAX_MEASURED_ROWS);
    // If both sides of the view are known, one row is enough for the estimate. The count is kept
    // between calls, so rows already measured are not measured again.
    for (; measuredCount_ < (viewWidth && viewHeight ? std::min(count, 1) : count); ++measuredCount_) {
        const bool isInView = findRow(measuredCount_) != nullptr;
        ListRow& row = takeRow(measuredCount_);
        fitRow(row, viewWidth);
        // Freed at once, the same renderer can measure the next row.
        if (!isInView) row.index_ = -1;
    }
    return {widestRow_ + layout_.padding.horizontal(), heightOfRows(count)};
}

// Placing

int List::indexAt(double y) const {
    // Finds the last row that starts at or above y. With offsets 0, 42, 84 and no padding, 50
    // gives row 1; a y above the first row gives 0.
    const auto next = std::upper_bound(offsets_.begin(), offsets_.end(), y - layout_.padding.top);
    return std::max(0, static_cast<int>(next - offsets_.begin()) - 1);
}

Point List::wantedScrollPosition(double viewHeight) const {
    Point position = scrollPosition();
    if (selectedIndex_ < 0) return hasNewItems_ ? Point{} : position;
    const bool mayHaveSlippedOut = viewHeightWithSelection_ && viewHeightWithSelection_ != viewHeight;
    if (selectedIndex_ == shownSelectedIndex_ && !mayHaveSlippedOut) return position;
    const double top = offsets_[selectedIndex_];
    // Scrolls no further than needed. For a row from 400 to 450 in a view 100 high, without
    // padding, 200 becomes 350, 420 becomes 400 and 380 stays. If the row is higher than the view,
    // its top wins.
    position.y = std::min(top, std::max(position.y, heightOfRows(selectedIndex_ + 1) - viewHeight));
    return position;
}

/// Tells whether every row was as high as it had been taken to be.
bool List::placeRows(Size view) {
    const Insets& padding = layout_.padding;
    const Size content{layout_.isJustified ? view.width : widestRow_ + padding.horizontal(), heightOfRows(itemCount_)};
    setContentSize(content, wantedScrollPosition(view.height));

    const double top = std::round(scrollPosition().y), bottom = top + view.height;
    const int first = indexAt(top);
    int end = first;
    while (end < itemCount_ && rowTop(end) < bottom) ++end;
    // Rows that left the view are freed first, so that the loop below can reuse them for those
    // that came in.
    releaseRowsOutside(first, end);

    const double spareHeight = std::max(0.0, view.height - content.height);
    bool isSettled = true;
    for (int index = first; index < end; ++index) {
        ListRow& row = takeRow(index);
        // A resized row shifts those after it, but the range and the content size came from the
        // old offsets, so another pass is needed.
        if (fitRow(row, view.width)) isSettled = false;
        const double spareWidth = std::max(0.0, view.width - padding.horizontal() - row.control().width());
        row.control().setPosition(std::round(padding.left + spareWidth * shareBefore(layout_.horizontalAlign)),
                                  std::round(rowTop(index) + spareHeight * shareBefore(layout_.verticalAlign)));
    }
    return isSettled;
}

void List::layOutContent(Size view) {
    constexpr int MAX_PASSES = 8;
    const double widest = widestRow_;
    int passes = 1;
    while (!placeRows(view) && passes < MAX_PASSES) ++passes;
    // Only after the last pass, since a row freed in one pass may be taken again in the next.
    putSpareRowsAway();
    // Recorded after the passes, so that each of them still sees the new selection or items and
    // scrolls accordingly.
    shownSelectedIndex_ = selectedIndex_;
    viewHeightWithSelection_ = itemRendererAt(selectedIndex_) ? std::optional(view.height) : std::nullopt;
    hasNewItems_ = false;
    if (passes > 1 || widestRow_ != widest) invalidate(); // the natural size has changed too
}

} // namespace quillane::kit
