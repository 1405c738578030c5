// A screen and the overlay of screens, as the screen controller knows them.
#pragma once

#include <memory>

namespace quillane::framework {

/// Implemented only by display objects.
class IMenu {
public:
    virtual ~IMenu() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void enableEvents() = 0;
    virtual void disableEvents() = 0;
    virtual void destroy() = 0;

    /// The screen to go back to, which this one does not own.
    virtual std::shared_ptr<IMenu> previousMenu() const = 0;
    virtual void setPreviousMenu(const std::shared_ptr<IMenu>& menu) = 0;

    /// Whether the controller shows its overlay with this screen.
    virtual bool showOverlay() const = 0;
};

class IMenuOverlay {
public:
    virtual ~IMenuOverlay() = default;
    virtual void showBackButton() = 0;
    virtual void hideBackButton() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

} // namespace quillane::framework
