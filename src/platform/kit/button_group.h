// A column or a row of buttons, made from a list of labels and actions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/kit/button.h"
#include "platform/kit/layout_group.h"

namespace quillane::kit {

struct ButtonItem {
    std::string label;
    std::function<void()> action = nullptr;
};

/// Sends Event::TRIGGERED after the action of whichever button was pressed.
class ButtonGroup : public LayoutGroup {
public:
    static constexpr std::string_view BUTTON_STYLE_NAME = "button-group-button";

    struct Look {
        Direction direction = Direction::VERTICAL; // across it, every button is stretched to the group
        HAlign horizontalAlign = HAlign::LEFT;     // of a row
        double gap = 0;
        Insets padding;
        std::string buttonStyleName{BUTTON_STYLE_NAME};
    };

    explicit ButtonGroup(std::vector<ButtonItem> items = {}) { setItems(std::move(items)); }

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    void setItems(std::vector<ButtonItem> items);
    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }

protected:
    void applyStyles() override;
    void commit() override;

private:
    Look look_;
    std::vector<std::shared_ptr<Button>> buttons_;
};

} // namespace quillane::kit
