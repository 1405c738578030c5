/*
 * Switches a component and its buttons together: show and hide go through enableEvents and
 * disableEvents, so an override of those takes effect there too.
 */
#include "framework/ui/ui_component.h"

#include "framework/ui/buttons/button.h"

namespace quillane::framework {

void UIComponent::enableEvents() {
    for (const auto& button : buttons_) button->enableEvents();
    listen(Event::TRIGGERED, this, &UIComponent::onTouchButton);
}

void UIComponent::disableEvents() {
    for (const auto& button : buttons_) button->disableEvents();
    unlisten(Event::TRIGGERED, this, &UIComponent::onTouchButton);
}

void UIComponent::show() {
    enableEvents();
    setVisible(true);
}

void UIComponent::hide() {
    disableEvents();
    setVisible(false);
}

void UIComponent::destroy() {
    // The list is emptied before the first button is destroyed, so a second destroy finds none.
    for (const auto& button : std::exchange(buttons_, {})) button->destroy();
    EventSprite::destroy();
}

} // namespace quillane::framework
