#include "app/ui/controls/save_load_list.h"

#include "app/ui/controls/save_list_item_renderer.h"
#include "app/ui/screens/recording_info_screen.h"
#include "platform/display/engine.h"
#include "platform/kit/alert.h"

namespace quillane::app {

namespace {

constexpr double OVERLAP = 2;      // with the button
constexpr double STAGE_MARGIN = 4; // below the list

/// Seconds in which no touch closes the list, so that the press that opened it does not.
constexpr double GRACE_PERIOD = 0.2;

bool isInAlert(const DisplayObject* object) {
    while (object && !dynamic_cast<const kit::Alert*>(object)) object = object->parent();
    return object != nullptr;
}

} // namespace

SaveLoadList::SaveLoadList() {
    setLayout({.padding = kit::Insets::all(2)});
    setItemRenderer<SaveListItemRenderer>();
    setScrollBarDisplayMode(kit::ScrollBarDisplayMode::FIXED);
    listen(Event::ADDED_TO_STAGE, this, &SaveLoadList::onAddedToStage);
    listen(Event::REMOVED_FROM_STAGE, this, &SaveLoadList::onRemovedFromStage);
}

void SaveLoadList::showUnder(const DisplayObject& button) {
    Stage& stage = mainStage();
    const double top = std::round(button.bounds().bottom() - OVERLAP);
    const double room = std::max(0.0, stage.stageHeight() - STAGE_MARGIN - top);
    setScale(1);
    setMaxHeight(room);
    refreshRows();
    stage.addChild(share(*this));
    validate();
    // A window narrower than the rows shows them smaller, with all of their icons in it.
    if (width() > stage.stageWidth()) {
        const double scale = stage.stageWidth() / width();
        setScale(scale);
        setMaxHeight(room / scale);
        refreshRows();
        validate();
    }
    const double left = button.x() > stage.stageWidth() / 2.0 ? button.x() - width() : button.x() - OVERLAP;
    setPosition(std::round(std::max(0.0, left)), top);
}

double SaveLoadList::roomPerRow() const {
    const double room = maxSize().height - look().padding.vertical() - layout().padding.vertical();
    return std::floor(room / std::max(1, itemCount()));
}

void SaveLoadList::close() {
    removeFromParent();
    dispatch(Event::CLOSE);
}

void SaveLoadList::onAddedToStage() {
    nativeWindow().listen(KeyEvent::KEY_DOWN, this, &SaveLoadList::onKeyDown);
    animationClock().delayCall(this, GRACE_PERIOD, [this] {
        if (stage()) stage()->listen(TouchEvent::TOUCH, this, &SaveLoadList::onStageTouch);
    });
}

void SaveLoadList::onRemovedFromStage() {
    nativeWindow().unlisten(KeyEvent::KEY_DOWN, this);
    mainStage().unlisten(TouchEvent::TOUCH, this);
}

void SaveLoadList::onStageTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase != TouchPhase::ENDED || touch.isCancelled || !touchable()) return;
    if (bounds().contains(touch.position) || RecordingInfoScreen::isOpen()) return;
    // Whether the answer to a question closes the list must not depend on where its button happens to lie.
    if (!isInAlert(touch.target.get())) close();
}

void SaveLoadList::onKeyDown(KeyEvent& event) {
    if (event.keyCode != keys::BACK) return;
    event.consume();
    close();
}

} // namespace quillane::app
