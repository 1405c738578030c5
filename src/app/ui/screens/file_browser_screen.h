// The mobile edition's chooser of a replay file, which covers the stage. FileSelectionEvent::SELECTED_FILE bubbles up
// to it and leaves it open; Cancel destroys it without a word.
#pragma once

#include "framework/ui/menu.h"

namespace quillane::kit {
class Button;
}

namespace quillane::app {

class FileBrowserUI;

class FileBrowserScreen final : public framework::Menu {
public:
    FileBrowserScreen();

    void updateSize(int stageWidth, int stageHeight) override;

private:
    std::shared_ptr<Quad> backdrop_;
    std::shared_ptr<FileBrowserUI> browser_;
    std::shared_ptr<kit::Button> btnCancel_;
};

} // namespace quillane::app
