// A list of texts in which the selected one stands in the middle of the view, as on a wheel.
#pragma once

#include <string>
#include <vector>

#include "platform/kit/scroll_container.h"
#include "platform/kit/state_value_selector.h"
#include "platform/kit/text_renderer.h"

namespace quillane::kit {

class SpinnerList : public ScrollContainer {
public:
    /// The view is three rows high.
    explicit SpinnerList(const std::vector<std::string>& items = {}, int selectedIndex = 0);

    /// Normal and selected.
    StateValueSelector<TextFormat>& editLabelFormats() { return edit(labelFormats_); }

protected:
    void applyStyles() override;
    void commit() override;

private:
    StateValueSelector<TextFormat> labelFormats_;
    std::vector<std::shared_ptr<TextRenderer>> rows_;
    int selectedIndex_;
};

} // namespace quillane::kit
