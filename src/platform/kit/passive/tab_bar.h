// A row of tabs, of which one is selected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kit/layout_group.h"
#include "platform/kit/toggle_button.h"

namespace quillane::kit {

class TabBar : public LayoutGroup {
public:
    static constexpr std::string_view TAB_STYLE_NAME = "tab-bar-tab";

    struct Look {
        bool distributesTabSizes = true; // makes every tab as wide as the widest
        double gap = 0;
        HAlign horizontalAlign = HAlign::LEFT;
    };

    explicit TabBar(const std::vector<std::string>& labels = {}, int selectedIndex = 0);

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

protected:
    void applyStyles() override;
    void commit() override;

private:
    Look look_;
    std::vector<std::shared_ptr<ToggleButton>> tabs_;
};

} // namespace quillane::kit
