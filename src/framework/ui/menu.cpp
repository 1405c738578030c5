/*
 * Puts the optional background image into a sprite of its own and ties the layout to the stage and
 * to visibility. Both ways lead through `fitToStage`, which passes the current screen size to
 * `updateSize`.
 */
#include "framework/ui/menu.h"

#include "framework/display/resize_handler.h"

namespace quillane::framework {

Menu::Menu(std::shared_ptr<Image> backgroundImage, bool showOverlay) : showOverlay_(showOverlay) {
    if (backgroundImage) {
        background_ = add<Sprite>();
        background_->addChild(std::move(backgroundImage));
    }
    listen(Event::ADDED_TO_STAGE, this, &Menu::fitToStage);
}

void Menu::fitToStage() {
    updateSize(ResizeHandler::screenWidth(), ResizeHandler::screenHeight());
}

void Menu::setVisible(bool visible) {
    UIComponent::setVisible(visible);
    if (!visible) return ResizeHandler::remove(this);
    ResizeHandler::add(this);
    fitToStage();
}

void Menu::destroy() {
    background_.reset();
    UIComponent::destroy();
}

} // namespace quillane::framework
