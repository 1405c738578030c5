// A scrolling column that starts with a title bar. Further children go into `content()`.
#pragma once

#include <string>

#include "platform/kit/header.h"
#include "platform/kit/scroll_container.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

class Panel : public ScrollContainer {
public:
    static constexpr std::string_view HEADER_STYLE_NAME = "panel-header";
    /// For the title bar of a panel that fills the stage.
    static constexpr std::string_view SCREEN_HEADER_STYLE_NAME = "panel-screen-header";

    explicit Panel(std::string title = {}, std::string_view headerStyleName = HEADER_STYLE_NAME)
        : ScrollContainer(VerticalLayout{.isJustified = true}) {
        content().add<Header>(std::move(title))->setStyleName(headerStyleName);
        setHorizontalScrollPolicy(ScrollPolicy::OFF);
    }

protected:
    void applyStyles() override { styleProvider<Panel>().apply(*this); }
};

} // namespace quillane::kit
