/*
 * Measures itself by the content alone; the drawer keeps its own width but takes the full height.
 */
#include "platform/kit/passive/drawers.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

void Drawers::applyStyles() {
    styleProvider<Drawers>().apply(*this);
}

Size Drawers::measure() {
    // The preferred size is current only once the content is validated.
    content_->validate();
    return content_->preferredSize();
}

void Drawers::layOut() {
    content_->imposeSize(size().width, size().height);
    overlay_->setSkin(look_.overlay);
    overlay_->setBox(box());
    overlay_->setVisible(isOpen_);
    drawer_->imposeSize(std::nullopt, size().height);
    drawer_->setVisible(isOpen_);
}

} // namespace quillane::kit
