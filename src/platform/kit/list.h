// A scrolling column of items, of which one may be selected. Only the rows in view have renderers, which are reused.
// Without a size of its own a list measures to its rows, or to the first MAX_MEASURED_ROWS of them.
//
// A theme styles `List`; a program makes a `ListOf<Item>`:
//
//     auto files = add<kit::ListOf<File>>();
//     files->setItemRenderer<FileRow>(); // or setLabelFunction, for the default rows
//     files->setItems(listing);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/item_renderer.h"
#include "platform/kit/scroller.h"

namespace quillane::kit {

class List : public Scroller {
public:
    static constexpr int MAX_MEASURED_ROWS = 64;
    /// The user has chosen a row, be it the selected one. It follows Event::CHANGE.
    static constexpr EventType<Event> ITEM_TRIGGERED{"itemTriggered"};

    int itemCount() const { return itemCount_; }

    /// -1, like any index that is not an item's, selects nothing. Every change, by code too, sends Event::CHANGE, whose
    /// listeners may replace the items or destroy the list. A newly selected row is scrolled into view.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    /// Its padding scrolls with the rows. At first the rows are stretched to the list's width.
    const VerticalLayout& layout() const { return layout_; }
    void setLayout(const VerticalLayout& layout);

    void setItemRendererStyleName(std::string_view name);
    /// The renderer of a row that is in view, or else null; up to date after `validate`.
    Control* itemRendererAt(int index) const;

    void dispose() override;

protected:
    List() = default;

    virtual std::shared_ptr<ListRow> makeRow() = 0;
    /// Hands the row its item, and returns the item's label.
    virtual std::string fillRow(ListRow& row, int index) = 0;

    void itemsChanged(int count);
    /// The rows are filled and measured again.
    void refreshRows();
    /// The renderers are made again.
    void discardRows();

    void applyStyles() override;
    Size measureContent(std::optional<double> viewWidth, std::optional<double> viewHeight) override;
    void layOutContent(Size view) override;

private:
    friend class ListRow;

    void chooseRow(int index);

    ListRow* findRow(int index) const;
    ListRow& takeRow(int index);
    void releaseRowsOutside(int first, int end);
    void putSpareRowsAway();
    bool fitRow(ListRow& row, std::optional<double> viewWidth);

    double rowTop(int index) const { return layout_.padding.top + offsets_[index]; }
    double rowHeight(int index) const { return offsets_[index + 1] - offsets_[index] - layout_.gap; }
    double heightOfRows(int count) const;
    int indexAt(double y) const;
    Point wantedScrollPosition(double viewHeight) const;
    bool placeRows(Size view);

    VerticalLayout layout_{.isJustified = true};
    std::string itemRendererStyleName_;
    int itemCount_ = 0;
    int selectedIndex_ = -1;
    bool hasNewItems_ = false;

    // At the last validation
    int shownSelectedIndex_ = -1;
    std::optional<double> viewHeightWithSelection_; // if the selected row was in view: it stays so in a smaller one

    /// Those with the index -1 are spare.
    std::vector<std::shared_ptr<ListRow>> rows_;
    /// From the first row to each row and to the end. One that has not been shown counts as high as the first.
    std::vector<double> offsets_{0};
    int measuredCount_ = 0;
    double widestRow_ = 0;
};

template <class Item>
class ListOf : public List {
public:
    using LabelFunction = std::function<std::string(const Item&)>;

    explicit ListOf(LabelFunction labelOf = {}) : labelOf_(std::move(labelOf)) {}

    const std::vector<Item>& items() const { return items_; }
    /// Clears the selection. The list goes back to its top, unless a row is selected again before it is next drawn.
    void setItems(std::vector<Item> items) {
        items_ = std::move(items);
        itemsChanged(static_cast<int>(items_.size()));
    }

    /// A copy, so that it outlasts a change of the items.
    std::optional<Item> selectedItem() const {
        return selectedIndex() < 0 ? std::nullopt : std::optional<Item>(items_[selectedIndex()]);
    }

    /// What a DefaultListItemRenderer shows of an item.
    void setLabelFunction(LabelFunction labelOf) {
        labelOf_ = std::move(labelOf);
        refreshRows();
    }

    /// `Row` derives from an ItemRenderer of these items.
    template <class Row>
    void setItemRenderer() {
        makeRow_ = make<Row>;
        fillRow_ = fill<Row>;
        discardRows();
    }

private:
    template <class Row>
    static std::shared_ptr<ListRow> make() {
        return std::make_shared<Row>();
    }

    template <class Row>
    static void fill(ListRow& row, const Item& item) {
        static_cast<Row&>(row).setData(item);
    }

    std::shared_ptr<ListRow> makeRow() final { return makeRow_(); }

    std::string fillRow(ListRow& row, int index) final {
        if (fillRow_) fillRow_(row, items_[index]);
        return labelOf_ ? labelOf_(items_[index]) : std::string();
    }

    std::vector<Item> items_;
    LabelFunction labelOf_;
    std::shared_ptr<ListRow> (*makeRow_)() = make<DefaultListItemRenderer>;
    void (*fillRow_)(ListRow&, const Item&) = nullptr;
};

} // namespace quillane::kit
