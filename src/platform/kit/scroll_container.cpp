/*
 * Puts a layout group on the scroller's canvas and settles its width in measureContent() and its
 * height in layOutContent().
 */
#include "platform/kit/scroll_container.h"

#include "platform/kit/style_provider.h"

namespace quillane::kit {

ScrollContainer::ScrollContainer(Layout layout) : content_(canvas().add<LayoutGroup>(layout)) {}

void ScrollContainer::invalidate() {
    content_->invalidate();
    Scroller::invalidate();
}

void ScrollContainer::applyStyles() {
    styleProvider<ScrollContainer>().apply(*this);
}

Size ScrollContainer::measureContent(std::optional<double> viewWidth, std::optional<double>) {
    content_->validate();
    // An empty viewWidth compares as less than a number. A view of 300 stretches content of 200 to
    // 300, while content of 400 keeps its width and scrolls, unless the policy is OFF.
    const bool fillsView = horizontalScrollPolicy() == ScrollPolicy::OFF || viewWidth > content_->preferredSize().width;
    content_->imposeLength(Direction::HORIZONTAL, fillsView ? viewWidth : std::nullopt);
    content_->validate();
    return content_->preferredSize();
}

void ScrollContainer::layOutContent(Size view) {
    content_->imposeLength(Direction::VERTICAL, std::max(view.height, content_->preferredSize().height));
    content_->validate();
    setContentSize(content_->size(), scrollPosition());
}

} // namespace quillane::kit
