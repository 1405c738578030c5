// A button that shows the selected item and opens a drop-down list of all. It is as wide as its longest label needs.
// The drop-down stays on the stage and scrolls if it must. It closes on a choice, on a touch outside, on Escape or the
// Back key, which it consumes, and when the picker stops showing or is disabled. Opened from the keyboard, it also
// takes the Up and Down keys.
//
// A theme styles `PickerList`; a program makes a `PickerListOf<Item>`:
//
//     auto lots = add<kit::PickerListOf<Lot>>([](const Lot& lot) { return lot.name; });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/list.h"
#include "platform/runtime/input_events.h"

namespace quillane::kit {

class PickerList : public Control {
public:
    static constexpr std::string_view BUTTON_STYLE_NAME = "picker-list-button";
    static constexpr std::string_view LIST_STYLE_NAME = "picker-list-list";

    /// All of it is handed on to the drop-down.
    struct Look {
        VerticalLayout listLayout{.isJustified = true};
        ScrollPolicy verticalScrollPolicy = ScrollPolicy::AUTO;
        std::string itemRendererStyleName;
    };

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    /// -1, like any index that is not an item's, selects nothing. Every change, by code too, sends Event::CHANGE.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

    const Button& button() const { return *button_; }
    /// Null while it is closed.
    const List* dropDown() const { return dropDown_.get(); }
    /// Does nothing unless the picker is showing, enabled and has items.
    void openList();
    void closeList();

    void dispose() override;

protected:
    PickerList();

    /// Closes the drop-down and clears the selection.
    void setLabels(std::vector<std::string> labels);

    void applyStyles() override;
    Size measure() override;
    void layOut() override;

private:
    bool canBeOpen() const { return isShowing() && isEnabled() && !labels_.empty(); }
    void listenToStage(bool listens);
    void onButtonTriggered();
    void onItemTriggered();
    void onStageTouch(TouchEvent& event);
    void onKeyDown(KeyEvent& event);
    void followButton();

    Look look_;
    std::vector<std::string> labels_;
    int selectedIndex_ = -1;
    std::optional<double> longestWidth_; // of the button with any of the labels
    std::shared_ptr<Button> button_;
    std::shared_ptr<ListOf<std::string>> dropDown_;
};

template <class Item>
class PickerListOf : public PickerList {
public:
    explicit PickerListOf(std::function<std::string(const Item&)> labelOf) : labelOf_(std::move(labelOf)) {}

    const std::vector<Item>& items() const { return items_; }
    /// Clears the selection.
    void setItems(std::vector<Item> items) {
        items_ = std::move(items);
        std::vector<std::string> labels;
        for (const Item& item : items_) labels.push_back(labelOf_(item));
        setLabels(std::move(labels));
    }

    /// A copy, so that it outlasts a change of the items.
    std::optional<Item> selectedItem() const {
        return selectedIndex() < 0 ? std::nullopt : std::optional<Item>(items_[selectedIndex()]);
    }

private:
    std::vector<Item> items_;
    std::function<std::string(const Item&)> labelOf_;
};

} // namespace quillane::kit
