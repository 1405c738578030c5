/*
 * Covers the stage with a white sheet, the file list on it and Cancel in the bottom right corner,
 * all placed anew by updateSize.
 */
#include "app/ui/screens/file_browser_screen.h"

#include "app/ui/controls/file_browser_ui.h"
#include "framework/display/resize_handler.h"
#include "platform/kit/button.h"

namespace quillane::app {

FileBrowserScreen::FileBrowserScreen()
    : backdrop_(add<Quad>(1, 1, WHITE)), browser_(add<FileBrowserUI>()), btnCancel_(add<kit::Button>("Cancel")) {
    btnCancel_->listen(Event::TRIGGERED, this, [this] { destroy(); });
    // Cancel is the only way out, and must stay on the stage.
    framework::ResizeHandler::add(this);
}

void FileBrowserScreen::updateSize(int stageWidth, int stageHeight) {
    constexpr double MARGIN = 10;
    backdrop_->setSize(stageWidth, stageHeight);
    btnCancel_->validate();
    kit::placeAt(*btnCancel_, {stageWidth - MARGIN - btnCancel_->width(), stageHeight - MARGIN - btnCancel_->height()});
    // With a stage 600 high and Cancel 40 high, Cancel stands at 550 and the list gets 540. A very
    // low stage gives 0, not a negative height.
    browser_->setSize(stageWidth, std::max(0.0, btnCancel_->y() - MARGIN));
}

} // namespace quillane::app
