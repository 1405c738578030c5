// The base of screens and of the framework's own controls: shown and hidden together with its events.
#pragma once

#include <memory>
#include <vector>

#include "framework/display/event_sprite.h"
#include "framework/interfaces/i_resizable.h"

namespace quillane::framework {

class Button;

class UIComponent : public EventSprite, public IResizable {
public:
    void updateSize(int /*stageWidth*/, int /*stageHeight*/) override {}

    void enableEvents() override;
    void disableEvents() override;

    virtual void show();
    virtual void hide();

    void destroy() override;

protected:
    /// Hears the presses of the framework buttons inside the component while its events are enabled.
    virtual void onTouchButton(Event& /*event*/) {}

    /// Switched and destroyed with the component.
    std::vector<std::shared_ptr<Button>> buttons_;
};

} // namespace quillane::framework
