// A row of symbols, one for each page, in which that of the selected page stands out.
#pragma once

#include <functional>
#include <memory>

#include "platform/kit/layout_group.h"

namespace quillane::kit {

class PageIndicator : public LayoutGroup {
public:
    struct Look {
        std::function<std::shared_ptr<DisplayObject>()> normalSymbolFactory, selectedSymbolFactory;
        double gap = 0;
        Insets padding;
    };

    explicit PageIndicator(int pageCount = 1, int selectedIndex = 0)
        : pageCount_(pageCount), selectedIndex_(selectedIndex) {}

    const Look& look() const { return look_; }
    Look& editLook();

protected:
    void applyStyles() override;
    void commit() override;

private:
    Look look_;
    int pageCount_;
    int selectedIndex_;
};

} // namespace quillane::kit
