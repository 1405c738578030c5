// The base of the game screen's settings panels: a framed box that anchors its children and measures itself from them.
// While it shows, the release of the Back key makes it send Event::CLOSE; it is for the owner to hide it.
#pragma once

#include <memory>
#include <string>

#include "app/app_constants.h"
#include "app/interfaces/i_toggleable_game_state.h"
#include "app/ui/controls/numeric_stepper.h"
#include "platform/kit/button.h"
#include "platform/kit/label.h"
#include "platform/kit/layout_group.h"
#include "platform/runtime/input_events.h"

namespace quillane::app {

class SettingsPanelBase : public kit::LayoutGroup, public IToggleableGameState {
public:
    SettingsPanelBase();

    void setState(GameState state) override { state_ = state; }
    void setVisible(bool visible) override;

    void addKeyboardEvent();
    void removeKeyboardEvent();

protected:
    static constexpr double PADDING = 18;
    static constexpr double PICKER_HEIGHT =
        byEdition(AppConstants::PICKER_LIST_HEIGHT_WEB, AppConstants::PICKER_LIST_HEIGHT_MOBILE);
    static constexpr double MOBILE_PICKER_WIDTH = 300;
    /// Between the picker and the first stepper.
    static constexpr double PICKER_GAP = PADDING * 0.75;

    /// The padding, from the panel's edge or from a child.
    static kit::Anchor padded(DisplayObject* from = nullptr) { return {PADDING, from}; }

    virtual void onPressBack() { dispatch(Event::CLOSE); }

    /// To the left of the control and level with it; with `reachesEdge`, from the panel's left edge on.
    std::shared_ptr<kit::Label> addLabel(std::string text, kit::Control& control, bool reachesEdge);
    /// It cannot take the keyboard focus.
    std::shared_ptr<kit::Button> addButton(std::string label);
    /// Sends SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO.
    void reportName(std::string name);

    GameState state_ = GameState::SETUP;

private:
    void onKeyUp(KeyEvent& event);
};

} // namespace quillane::app
