/*
 * Builds the buttons from a list of items and keeps them in step with the group's look. Setting
 * the items only makes and wires the buttons; the next commit names their style, enables or
 * disables them, adds them as children and picks the layout.
 */
#include "platform/kit/button_group.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

void ButtonGroup::setItems(std::vector<ButtonItem> items) {
    for (const auto& button : std::exchange(buttons_, {})) button->removeFromParent();
    for (ButtonItem& item : items) {
        const auto button = buttons_.emplace_back(std::make_shared<Button>(std::move(item.label)));
        button->listen(Event::TRIGGERED, this, [this, action = std::move(item.action)] {
            if (action) action();
            dispatch(Event::TRIGGERED);
        });
    }
    invalidate();
}

void ButtonGroup::applyStyles() {
    styleProvider<ButtonGroup>().apply(*this);
}

void ButtonGroup::commit() {
    // A button joins only once it has its style name, so that the default style leaves nothing behind on it.
    for (const auto& button : buttons_) {
        button->setStyleName(look_.buttonStyleName);
        button->setEnabled(isEnabled());
        // A button that already has a parent is left alone, so commit can run again without adding
        // it twice.
        if (!button->parent()) addChild(button);
    }
    if (look_.direction == Direction::HORIZONTAL) {
        setLayout(HorizontalLayout{look_.gap, look_.padding, look_.horizontalAlign, VAlign::TOP, true});
    } else {
        setLayout(VerticalLayout{.gap = look_.gap, .padding = look_.padding, .isJustified = true});
    }
}

} // namespace quillane::kit
