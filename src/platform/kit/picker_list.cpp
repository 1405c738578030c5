/*
 * Shows one of a row of labels on a button, and builds a new drop-down list as a pop-up whenever
 * it opens. A non-null dropDown_ is the open state, and the listeners on the stage and the engine
 * are added and removed along with it, since their handlers use the list. While it is open,
 * followButton() runs at the engine's VALIDATE event and either places the list again or closes
 * it.
 */
#include "platform/kit/picker_list.h"

#include "platform/display/engine.h"
#include "platform/kit/focus_manager.h"
#include "platform/kit/pop_up_manager.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

PickerList::PickerList() : button_(add<Button>()) {
    button_->setStyleName(BUTTON_STYLE_NAME);
    button_->listen(Event::TRIGGERED, this, &PickerList::onButtonTriggered);
    listen(Event::REMOVED_FROM_STAGE, this, &PickerList::closeList);
}

void PickerList::setSelectedIndex(int index) {
    // An index that has no label becomes -1. An unchanged one ends here and sends no CHANGE.
    if (!update(selectedIndex_, index >= 0 && index < std::ssize(labels_) ? index : -1)) return;
    if (dropDown_) dropDown_->setSelectedIndex(selectedIndex_);
    dispatch(Event::CHANGE);
}

void PickerList::setLabels(std::vector<std::string> labels) {
    // An open list still holds the old labels.
    closeList();
    if (update(labels_, std::move(labels))) longestWidth_.reset();
    setSelectedIndex(-1);
}

void PickerList::dispose() {
    closeList();
    Control::dispose();
}

void PickerList::applyStyles() {
    styleProvider<PickerList>().apply(*this);
}

Size PickerList::measure() {
    const auto widthWith = [this](const std::string& label) {
        button_->setLabel(label);
        button_->validate();
        return button_->preferredSize().width;
    };
    button_->setEnabled(isEnabled());
    if (!longestWidth_) {
        longestWidth_ = 0;
        for (const std::string& label : labels_) longestWidth_ = std::max(*longestWidth_, widthWith(label));
    }
    // Measuring puts the label on the button itself, so the selected one must come last: it is
    // what the button goes on showing.
    const double width = widthWith(selectedIndex_ < 0 ? std::string() : labels_[selectedIndex_]);
    return {std::ceil(std::max(width, *longestWidth_)), button_->preferredSize().height};
}

void PickerList::layOut() {
    button_->imposeSize(size().width, size().height);
    button_->validate();
}

// The drop-down

void PickerList::openList() {
    if (dropDown_ || !canBeOpen()) return;
    validate();
    dropDown_ = std::make_shared<ListOf<std::string>>([](const std::string& label) { return label; });
    dropDown_->setStyleName(LIST_STYLE_NAME);
    dropDown_->setItems(labels_);
    dropDown_->setSelectedIndex(selectedIndex_);
    dropDown_->listen(List::ITEM_TRIGGERED, this, &PickerList::onItemTriggered);
    PopUpManager::addPopUp(dropDown_, {.isModal = false, .isCentered = false});

    // After the list's own style, which it took on reaching the stage.
    dropDown_->setLayout(look_.listLayout);
    dropDown_->setVerticalScrollPolicy(look_.verticalScrollPolicy);
    dropDown_->setItemRendererStyleName(look_.itemRendererStyleName);
    dropDown_->revealScrollBars();
    listenToStage(true);
    followButton();
}

void PickerList::closeList() {
    if (!dropDown_) return;
    listenToStage(false);
    // dropDown_ is null before the removal starts, so a closeList() reached from within it returns
    // at once.
    PopUpManager::removePopUp(*std::exchange(dropDown_, nullptr), true);
}

void PickerList::listenToStage(bool listens) {
    mainStage().listenIf(listens, TouchEvent::TOUCH, this, &PickerList::onStageTouch);
    mainStage().listenIf(listens, KeyEvent::KEY_DOWN, this, &PickerList::onKeyDown);
    // No event tells that an ancestor has been hidden or moved.
    Engine::current().listenIf(listens, Engine::VALIDATE, this, &PickerList::followButton);
}

void PickerList::onButtonTriggered() {
    dropDown_ ? closeList() : openList();
}

void PickerList::onItemTriggered() {
    // Read first, because closeList() lets go of the list. The selection changes last, so
    // listeners to CHANGE find the picker closed.
    const int index = dropDown_->selectedIndex();
    closeList();
    setSelectedIndex(index);
}

void PickerList::onStageTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    // A touch on the button is left to onButtonTriggered(); closing here as well would make its
    // trigger open the list again.
    if (touch.phase == TouchPhase::BEGAN && !touch.targets(*dropDown_) && !touch.targets(*button_)) closeList();
}

void PickerList::onKeyDown(KeyEvent& event) {
    const int key = event.keyCode;
    if (key == keys::ESCAPE || key == keys::BACK) {
        event.consume();
        closeList();
    } else if ((key == keys::UP || key == keys::DOWN) && button_->hasFocus() && FocusManager::isKeyboardFocus()) {
        event.consume();
        // From no selection, Down gives 0, and Up gives -2, which is raised to 0. At either end
        // the index stays as it is.
        setSelectedIndex(std::clamp(selectedIndex_ + (key == keys::UP ? -1 : 1), 0, dropDown_->itemCount() - 1));
    }
}

void PickerList::followButton() {
    // Besides the picker's own state, the list may have been taken off the stage by others, or a
    // modal pop-up may have come to lie above the picker.
    if (!canBeOpen() || !dropDown_->stage() || PopUpManager::isBlocked(*this)) return closeList();
    const Rect anchor = boundsIn(nullptr);
    const double stageWidth = stage()->stageWidth(), stageHeight = stage()->stageHeight();
    const double above = std::clamp(anchor.y, 0.0, stageHeight);
    const double below = std::clamp(stageHeight - anchor.bottom(), 0.0, stageHeight);

    List& list = *dropDown_;
    list.setMinWidth(std::min(anchor.width, stageWidth));
    list.setMaxWidth(stageWidth);
    list.setMaxHeight(std::floor(std::max(above, below)));
    list.validate();
    // With a stage 600 high and a button from 300 to 340, above is 300 and below 260: a list 200
    // high opens at 340, one of 280 goes above, at 20. Sideways it moves left until its right edge
    // is on the stage.
    placeAt(list, {std::max(0.0, std::min(anchor.x, stageWidth - list.width())),
                   list.height() <= below ? stageHeight - below : above - list.height()});
}

} // namespace quillane::kit
