// The rows of a list. A list hands a renderer one item after another, so `commitData` must set every part afresh.
//
//     class FileRow : public kit::ItemRenderer<File, kit::LayoutGroupListItemRenderer> {
//         void commitData() override { name_->setText(data() ? data()->name : ""); }
//     };
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/kit/image_loader.h"
#include "platform/kit/layout_group.h"
#include "platform/kit/toggle_button.h"

namespace quillane::kit {

class List;

/// What makes a control a row.
class ListRow {
public:
    virtual ~ListRow() = default;

    /// Null, and -1, while the row shows no item.
    List* owner() const;
    int index() const { return index_; }

protected:
    /// Runs when the row validates after it has been given an item, once it has been initialised and styled.
    virtual void commitData() {}

    /// For the control's `commit`.
    void commitNewData();
    /// Has the list select the row's item. The list's listeners may do anything to the list and to the row.
    void choose();

private:
    friend class List;

    virtual Control& control() = 0;
    virtual void showLabel(std::string) {}
    virtual void showSelected(bool selected) = 0;

    Watched<Control> owner_;
    int index_ = -1;
    bool showsItem_ = false; // false once the list's items have been replaced
    bool hasNewData_ = false;
};

/// A button that shows the item's label and selects the item when it is triggered. A subclass may add an icon, and an
/// accessory at the right edge.
class DefaultListItemRenderer : public ToggleButton, public ListRow {
public:
    static constexpr std::string_view ACCESSORY_LABEL_STYLE_NAME = "item-renderer-accessory-label";
    /// For a text that a subclass shows in place of an icon.
    static constexpr std::string_view ICON_LABEL_STYLE_NAME = "item-renderer-icon-label";

    /// What a style sets besides the button's look.
    struct ItemLook {
        bool showsItemIcon = true;
        double iconTextureScale = 1;
        double minAccessoryGap = 0;
        std::function<std::shared_ptr<ImageLoader>()> accessoryLoaderFactory;
    };

    DefaultListItemRenderer();

    ItemLook& editItemLook() { return edit(itemLook_); }

    /// Null takes it away.
    void setItemIcon(TexturePtr icon) { update(itemIcon_.texture, std::move(icon)); }
    const Skin& currentIcon() const override;

    /// Each replaces the accessory; null or an empty text takes it away.
    void setAccessoryTexture(TexturePtr texture);
    void setAccessoryLabel(std::string text);

protected:
    void trigger() override;
    Insets contentPadding() const override;
    void applyStyles() override;
    void commit() override;
    void layOut() override;

private:
    Control& control() override { return *this; }
    void showLabel(std::string label) override { setLabel(std::move(label)); }
    void showSelected(bool selected) override { setSelected(selected); }
    void setAccessory(std::shared_ptr<Control> accessory);

    ItemLook itemLook_;
    Skin itemIcon_;
    std::shared_ptr<Control> accessory_;
};

/// A row that is made of its own children, and that decides for itself which touches select it.
class LayoutGroupListItemRenderer : public LayoutGroup, public ListRow {
public:
    using LayoutGroup::LayoutGroup;

    bool isSelected() const { return isSelected_; }
    /// Makes the row's item the list's selected one. The list's listeners may do anything to the list and to the row.
    void select() { choose(); }

protected:
    void commit() override;

private:
    Control& control() override { return *this; }
    void showSelected(bool selected) override { update(isSelected_, selected); }

    bool isSelected_ = false;
};

/// Gives a kind of row its item.
template <class Item, class Row = DefaultListItemRenderer>
class ItemRenderer : public Row {
public:
    using Row::Row;

    /// The row's own copy, which outlasts a change of the list's items; null before the first.
    const Item* data() const { return data_ ? &*data_ : nullptr; }
    /// For the list.
    void setData(const Item& item) { data_.emplace(item); }

private:
    std::optional<Item> data_;
};

} // namespace quillane::kit
