/*
 * Builds a button from a label whose wording depends on the edition, and lets its owner complete a
 * press early.
 */
#include "shared/controls/link_button.h"

#include "platform/kit/label.h"
#include "shared/theme/style_names.h"

namespace quillane::shared {

namespace {

std::shared_ptr<DisplayObject> makeLabel(bool web) {
    auto label = std::make_shared<kit::Label>(web ? "More learning tools on our site"
                                                  : "  More<br>  learning tools<br>  on our site");
    label->addStyleName(StyleNames::STYLE_NAME_HTML_LABEL);
    // Laid out now, so that the constructor can align the pivot by the label's size.
    label->validate();
    return label;
}

} // namespace

LinkButton::LinkButton(bool web) : Button(makeLabel(web)) {
    setCursor(Cursor::HAND);
    alignPivot(HAlign::CENTER, VAlign::TOP);
}

void LinkButton::completePress() {
    if (!isPressed()) return;
    // Off before triggering, so that the end of the same touch does not trigger again.
    disableEvents();
    trigger();
}

} // namespace quillane::shared
