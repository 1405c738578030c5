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

Size ScrollContainer::measureContent(std::optional<double> viewWidth, std::optional<double> viewHeight) {
    // Each side is stretched to the view only if the content turns out to be smaller, so that it keeps its own measure.
    const bool isWidthBound = viewWidth && horizontalScrollPolicy() == ScrollPolicy::OFF;
    const auto stretch = [&](Size wanted) {
        content_->imposeSize(isWidthBound || viewWidth > wanted.width ? viewWidth : std::nullopt,
                             viewHeight > wanted.height ? viewHeight : std::nullopt);
        content_->validate();
    };
    stretch(content_->preferredSize());
    stretch(content_->preferredSize());
    return content_->preferredSize();
}

void ScrollContainer::layOutContent(Size) {
    setContentSize(content_->size(), scrollPosition());
}

} // namespace quillane::kit
