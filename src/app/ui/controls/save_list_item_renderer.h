// A row of a SaveLoadList: the slot's text, and icons that each send a bubbling SaveLoadEvent. An empty slot has only
// Import. A text that would run under the icons is drawn smaller, and beyond a point cut short.
#pragma once

#include <array>

#include "app/recording/save_data.h"
#include "platform/kit/button.h"
#include "platform/kit/label.h"
#include "platform/runtime/input_events.h"
#include "shared/controls/selectable_list_item_renderer.h"

namespace quillane::app {

class SaveListItemRenderer final : public kit::ItemRenderer<SaveData, shared::SelectableListItemRenderer> {
public:
    SaveListItemRenderer();

protected:
    void commitData() override;
    Size measure() override;
    void touchBegan(const Touch& touch) override;

private:
    static constexpr std::size_t ICON_COUNT = 5;

    void addButton(std::size_t icon);
    void showButtons();
    /// All but Import.
    void hideButtons();
    void fitLabel(std::size_t firstShownIcon);
    void onNativeClick(const ClickEvent& event);
    bool getIsClickingButtonOnNativeStage(const kit::Button& button, const ClickEvent& event) const;
    void sendRequest(std::size_t icon);

    std::shared_ptr<kit::Label> lblName_;
    std::array<std::shared_ptr<kit::Button>, ICON_COUNT> buttons_; // from left to right
};

} // namespace quillane::app
