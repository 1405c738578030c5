// A bar with a title in its middle and a row of items at each end. A hidden item takes no room. Where the items leave
// too little room for the title, it is drawn smaller, and where even that would not fit, not at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kit/skin.h"
#include "platform/kit/text_renderer.h"

namespace quillane::kit {

class Header : public Control {
public:
    using Items = std::vector<std::shared_ptr<DisplayObject>>;

    struct Look {
        Skin background;
        TextFormat titleFormat;
        Insets padding;
        double gap = 0;      // between the items of a side
        double titleGap = 0; // between the title and the items
        /// Keeps clear of a system status bar that lies over the stage, which on the present hosts none does.
        bool padsForStatusBar = false;
    };

    explicit Header(std::string title = {});

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    const std::string& title() const { return title_->text(); }

    /// Each from left to right. The items become the header's children at once, in place of the earlier ones.
    void setLeftItems(Items items) { replaceItems(leftItems_, std::move(items)); }
    void setRightItems(Items items) { replaceItems(rightItems_, std::move(items)); }

protected:
    void applyStyles() override;
    void commit() override;
    Size measure() override;
    void layOut() override;
    void paint(const Painter& painter) const override;

private:
    void replaceItems(Items& side, Items items);
    Size measureSide(const Items& side) const;
    void placeSide(const Items& side, double x);
    double roomBeside(Size side) const;
    double topFor(double height) const;

    Look look_;
    std::shared_ptr<TextRenderer> title_;
    Items leftItems_;
    Items rightItems_;
};

} // namespace quillane::kit
