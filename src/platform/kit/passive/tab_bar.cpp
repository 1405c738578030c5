/*
 * Makes one toggle button per label, and on commit passes the enabled state on to them, sets their
 * widths and lays them out in a row.
 */
#include "platform/kit/passive/tab_bar.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

TabBar::TabBar(const std::vector<std::string>& labels, int selectedIndex) {
    for (const std::string& label : labels) {
        const auto tab = add<ToggleButton>(label);
        tab->setStyleName(TAB_STYLE_NAME);
        tab->setToggle(false);
        // Before the push the size of tabs_ is this tab's own index; an index out of range selects
        // none.
        tab->setSelected(std::ssize(tabs_) == selectedIndex);
        tabs_.push_back(tab);
    }
}

void TabBar::applyStyles() {
    styleProvider<TabBar>().apply(*this);
}

void TabBar::commit() {
    double widest = 0;
    for (const auto& tab : tabs_) {
        tab->setEnabled(isEnabled());
        tab->validate();
        widest = std::max(widest, tab->preferredSize().width);
    }
    // A second pass, since the widest is known only once all tabs are validated.
    for (const auto& tab : tabs_) tab->setWidth(look_.distributesTabSizes ? widest : NOT_A_NUMBER);
    setLayout(HorizontalLayout{.gap = look_.gap, .horizontalAlign = look_.horizontalAlign, .isJustified = true});
}

} // namespace quillane::kit
