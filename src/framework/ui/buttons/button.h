// The framework's own push button, apart from the kit's. Its origin is the centre of its graphics. It sends a bubbling
// Event::TRIGGERED when a touch that began on it ends inside it, and is deaf until its events are enabled.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "framework/interfaces/i_menu.h"
#include "framework/ui/ui_component.h"
#include "platform/display/touch_event.h"

namespace quillane::framework {

class Button : public UIComponent {
public:
    /// Nothing, a built-in image file, a texture, a display object, or the name of a texture.
    using Graphic = std::variant<std::monostate, ByteView, TexturePtr, std::shared_ptr<DisplayObject>, std::string>;

    /// Without a pressed graphic the button shrinks while it is pressed. One without an unpressed graphic is ignored.
    explicit Button(const Graphic& unpressedGraphic = {}, const Graphic& pressedGraphic = {},
                    std::string soundEffectName = {});

    /// Needs the button to be on the stage.
    void centerHorizontallyOnStage();

    /// Whether a touch is holding the button down.
    bool isPressed() const { return pressed_; }

    void enableEvents() override;
    void disableEvents() override;
    void destroy() override;

    /// A screen that the button stands for.
    std::weak_ptr<IMenu> targetMenu;

protected:
    virtual void setStatePressed();
    virtual void setStateReleased();
    virtual void trigger();

    std::shared_ptr<DisplayObject> unpressedGraphic_;
    std::shared_ptr<DisplayObject> pressedGraphic_;

private:
    std::shared_ptr<DisplayObject> addGraphic(const Graphic& graphic);
    void showPressedGraphic(bool shown);
    void onTouch(TouchEvent& event);
    bool isUnder(const Touch& touch) const;

    double prevScaleX_ = 1;
    double prevScaleY_ = 1;
    bool pressed_ = false;
    int touchId_ = Touch::NONE;
    std::string soundEffectName_;
};

} // namespace quillane::framework
