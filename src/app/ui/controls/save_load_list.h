// The pop-up list of replay slots. The SaveLoadEvents of its rows bubble up to it. A touch that ends outside it, or the
// Back key, takes it off the stage, and then it sends Event::CLOSE.
#pragma once

#include "app/recording/save_data.h"
#include "platform/display/touch_event.h"
#include "platform/kit/list.h"
#include "platform/runtime/input_events.h"

namespace quillane::app {

class SaveLoadList final : public kit::ListOf<SaveData> {
public:
    SaveLoadList();

    /// Puts the list on top of the stage, hanging from a button whose parent lies at the stage's origin. On a low stage
    /// the rows close up, and if that is not enough the list scrolls.
    void showUnder(const DisplayObject& button);

    /// The height at which all the rows fit.
    double roomPerRow() const;

private:
    void close();
    void onAddedToStage();
    void onRemovedFromStage();
    void onStageTouch(const TouchEvent& event);
    void onKeyDown(KeyEvent& event);
};

} // namespace quillane::app
