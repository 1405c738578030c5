/*
 * Gives the settings panels their frame, their rows' labels and buttons, and their handling of the
 * Back key. Visibility drives the key listener: showing a panel adds it to the native window and
 * hiding removes it, so a hidden panel does not hold on to the key.
 */
#include "app/ui/panels/settings_panel_base.h"

#include "app/events/settings_changed_event.h"
#include "framework/util/asset_loader.h"
#include "platform/runtime/runtime.h"

namespace quillane::app {

SettingsPanelBase::SettingsPanelBase() : LayoutGroup(kit::AnchorLayout{}) {
    const TexturePtr frame = framework::AssetLoader::assets().getTexture("StrokedRectangle2px");
    setBackground(kit::Skin::sliced({frame, {4, 4, 52, 52}}));
}

void SettingsPanelBase::setVisible(bool visible) {
    LayoutGroup::setVisible(visible);
    visible ? addKeyboardEvent() : removeKeyboardEvent();
}

void SettingsPanelBase::addKeyboardEvent() {
    nativeWindow().listen(KeyEvent::KEY_UP, this, &SettingsPanelBase::onKeyUp);
}

void SettingsPanelBase::removeKeyboardEvent() {
    nativeWindow().unlisten(KeyEvent::KEY_UP, this);
}

void SettingsPanelBase::onKeyUp(KeyEvent& event) {
    // The listener can be on without the panel being on show, as addKeyboardEvent is open to
    // callers. Other keys pass through unconsumed.
    if (event.keyCode != keys::BACK || !isShowing()) return;
    event.consume();
    onPressBack();
}

std::shared_ptr<kit::Label> SettingsPanelBase::addLabel(std::string text, kit::Control& control, bool reachesEdge) {
    auto label = add<kit::Label>(std::move(text));
    kit::LayoutData place{.right = padded(&control), .verticalCenter = kit::Anchor{0, &control}};
    // Tied on both sides, the label makes its row span the panel, so the panel's measured width
    // has room for it. Without this it is only tied to its control.
    if (reachesEdge) place.left = padded();
    label->setLayoutData(place);
    return label;
}

std::shared_ptr<kit::Button> SettingsPanelBase::addButton(std::string label) {
    auto button = add<kit::Button>(std::move(label));
    button->setFocusEnabled(false);
    return button;
}

void SettingsPanelBase::reportName(std::string name) {
    SettingsChangedEvent event(SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO);
    event.text = std::move(name);
    dispatch(event);
}

} // namespace quillane::app
