// The base of every screen.
//
// A screen is laid out by `updateSize` each time it is added to the stage and each time it is made visible, and from
// then on at every resize until it is made invisible. One that is only added keeps the size of that moment.
#pragma once

#include <memory>

#include "framework/interfaces/i_menu.h"
#include "framework/ui/ui_component.h"

namespace quillane::framework {

class Menu : public UIComponent, public IMenu {
public:
    explicit Menu(std::shared_ptr<Image> backgroundImage = nullptr, bool showOverlay = true);

    void setVisible(bool visible) override;

    void show() override { UIComponent::show(); }
    void hide() override { UIComponent::hide(); }
    void enableEvents() override { UIComponent::enableEvents(); }
    void disableEvents() override { UIComponent::disableEvents(); }
    void destroy() override;

    std::shared_ptr<IMenu> previousMenu() const override { return previousMenu_.lock(); }
    void setPreviousMenu(const std::shared_ptr<IMenu>& menu) override { previousMenu_ = menu; }
    bool showOverlay() const override { return showOverlay_; }

protected:
    /// Holds the background image, if the constructor was given one.
    std::shared_ptr<Sprite> background_;

private:
    void fitToStage();

    std::weak_ptr<IMenu> previousMenu_;
    bool showOverlay_;
};

} // namespace quillane::framework
