#include "app/ui/controls/sorting_button.h"

#include "app/ui/controls/atlas_icon.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

SortingButton::SortingButton(std::string baseLabel) : baseLabel_(std::move(baseLabel)) {
    setStyleName("text-button");
}

void SortingButton::commit() {
    setLabel(concat(isActive_ ? "Sorted by " : "Sort by ", baseLabel_));
    // In the label's colour, so that it shows on whichever skin the label does.
    const kit::Skin caret = atlasIcon(isAscending_ ? "CaretUp" : "CaretDown", 18).withTint(currentLabelFormat().color);
    setIcon(isActive_ ? caret : kit::Skin{});
    Look& look = editLook();
    look.iconPosition = kit::IconPosition::RIGHT;
    look.gap = 8;
    look.iconOffset = {0, -3};
    Button::commit();
}

} // namespace quillane::app
