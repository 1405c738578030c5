/*
 * Builds a scrolling column with one renderer for each caption and item, named by its place so
 * that a theme can style it. Changing the names marks the renderers as outdated, and the next
 * commit() makes them all again. The caption renderer likewise waits for commit() to create its
 * picture, because the loader comes from the look.
 */
#include "platform/kit/passive/grouped_list.h"

#include "platform/kit/passive/parts.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

void GroupedListItemRenderer::applyStyles() {
    styleProvider<GroupedListItemRenderer>().apply(*this);
}

GroupedListHeaderOrFooterRenderer::GroupedListHeaderOrFooterRenderer(std::string text, TexturePtr picture)
    : unloadedPicture_(std::move(picture)), label_(add<TextRenderer>(std::move(text))) {}

void GroupedListHeaderOrFooterRenderer::applyStyles() {
    styleProvider<GroupedListHeaderOrFooterRenderer>().apply(*this);
}

void GroupedListHeaderOrFooterRenderer::commit() {
    if (unloadedPicture_) {
        const auto loader = look_.contentLoaderFactory ? look_.contentLoaderFactory() : std::make_shared<ImageLoader>();
        // Emptying the field makes this happen once; later commits would otherwise add another
        // picture. Index 0 puts it before the label.
        loader->setSource(std::exchange(unloadedPicture_, nullptr));
        addChildAt(loader, 0);
    }
    label_->editLook() = look_.label;
    label_->setEnabled(isEnabled());
    setBackground(look_.background);
    setLayout(HorizontalLayout{
        .padding = look_.padding, .horizontalAlign = look_.horizontalAlign, .verticalAlign = VAlign::MIDDLE});
}

GroupedList::GroupedList(std::vector<Group> groups)
    : ScrollContainer(VerticalLayout{.isJustified = true}), groups_(std::move(groups)) {
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
}

GroupedList::RendererNames& GroupedList::editRendererNames() {
    hasRenderers_ = false;
    return edit(names_);
}

void GroupedList::applyStyles() {
    styleProvider<GroupedList>().apply(*this);
}

void GroupedList::commit() {
    if (!std::exchange(hasRenderers_, true)) {
        content().removeChildren(true);
        for (const Group& group : groups_) addRenderers(group);
    }
    // After the rebuild, so that new rows take on the enabled state too.
    setChildrenEnabled(content(), isEnabled());
    ScrollContainer::commit();
}

void GroupedList::addRenderers(const Group& group) {
    const auto addCaption = [this](const std::string& text, std::string_view styleName) {
        if (!text.empty()) content().add<GroupedListHeaderOrFooterRenderer>(text)->setStyleName(styleName);
    };
    addCaption(group.header, names_.header);
    for (const std::string& item : group.items) {
        // Compares addresses, not texts: in "A", "B", "A" only the last row is last. A lone item
        // is both first and last, and gets the single name.
        const bool isFirst = &item == &group.items.front(), isLast = &item == &group.items.back();
        const auto row = content().add<GroupedListItemRenderer>();
        row->setLabel(item);
        row->setStyleName(isFirst ? (isLast ? names_.single : names_.first) : (isLast ? names_.last : names_.middle));
    }
    addCaption(group.footer, names_.footer);
}

} // namespace quillane::kit
