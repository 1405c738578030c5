#include "platform/kit/item_renderer.h"

#include "platform/kit/list.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

List* ListRow::owner() const {
    return index_ < 0 ? nullptr : static_cast<List*>(owner_.get());
}

void ListRow::commitNewData() {
    if (std::exchange(hasNewData_, false)) commitData();
}

void ListRow::choose() {
    if (List* list = owner(); list && showsItem_) list->chooseRow(index_);
}

DefaultListItemRenderer::DefaultListItemRenderer() {
    setToggle(false);
    setFocusEnabled(false);
}

const Skin& DefaultListItemRenderer::currentIcon() const {
    return itemLook_.showsItemIcon && itemIcon_ ? itemIcon_ : ToggleButton::currentIcon();
}

void DefaultListItemRenderer::setAccessoryTexture(TexturePtr texture) {
    if (!texture) return setAccessory(nullptr);
    auto loader =
        itemLook_.accessoryLoaderFactory ? itemLook_.accessoryLoaderFactory() : std::make_shared<ImageLoader>();
    loader->setSource(std::move(texture));
    setAccessory(std::move(loader));
}

void DefaultListItemRenderer::setAccessoryLabel(std::string text) {
    if (text.empty()) return setAccessory(nullptr);
    auto label = std::make_shared<TextRenderer>(std::move(text));
    label->setStyleName(ACCESSORY_LABEL_STYLE_NAME);
    setAccessory(std::move(label));
}

void DefaultListItemRenderer::setAccessory(std::shared_ptr<Control> accessory) {
    if (accessory_) accessory_->removeFromParent(true);
    if (update(accessory_, std::move(accessory)) && accessory_) addChild(accessory_);
}

void DefaultListItemRenderer::trigger() {
    ToggleButton::trigger();
    choose();
}

Insets DefaultListItemRenderer::contentPadding() const {
    Insets padding = look().padding;
    if (accessory_) padding.right += accessory_->width() + itemLook_.minAccessoryGap;
    return padding;
}

void DefaultListItemRenderer::applyStyles() {
    styleProvider<DefaultListItemRenderer>().apply(*this);
}

void DefaultListItemRenderer::commit() {
    commitNewData();
    // A row without an icon of its own shows the renderer's.
    itemIcon_ =
        itemIcon_.texture ? Skin::picture(itemIcon_.texture).withTextureScale(itemLook_.iconTextureScale) : Skin{};
    if (accessory_) accessory_->validate();
    ToggleButton::commit();
}

void DefaultListItemRenderer::layOut() {
    ToggleButton::layOut();
    if (!accessory_) return;
    placeAt(*accessory_,
            {size().width - look().padding.right - accessory_->width(), (size().height - accessory_->height()) / 2});
}

void LayoutGroupListItemRenderer::commit() {
    commitNewData();
    LayoutGroup::commit();
}

} // namespace quillane::kit
