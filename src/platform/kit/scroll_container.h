// A scrolling view of a layout group. Children go into `content()`, never into the container itself:
//
//     auto body = container->content().add<kit::Label>();
//
// The content is at least as large as a view of a fixed size, and exactly as wide as one that does not scroll sideways.
// After moving a child, invalidate the container.
#pragma once

#include <memory>

#include "platform/kit/layout_group.h"
#include "platform/kit/scroller.h"

namespace quillane::kit {

class ScrollContainer : public Scroller {
public:
    static constexpr std::string_view TOOLBAR_STYLE_NAME = "toolbar-scroll-container";

    explicit ScrollContainer(Layout layout = {});

    LayoutGroup& content() const { return *content_; }

    void invalidate() override;

protected:
    void applyStyles() override;
    Size measureContent(std::optional<double> viewWidth, std::optional<double> viewHeight) override;
    void layOutContent(Size view) override;

private:
    std::shared_ptr<LayoutGroup> content_;
};

} // namespace quillane::kit
