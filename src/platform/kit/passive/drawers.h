// Content with a drawer that opens over its left side. An overlay dims the content while the drawer is open.
#pragma once

#include <memory>

#include "platform/kit/layout_group.h"

namespace quillane::kit {

class Drawers : public Control {
public:
    struct Look {
        Skin overlay;
    };

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

    LayoutGroup& content() const { return *content_; }
    LayoutGroup& drawer() const { return *drawer_; }
    void setOpen(bool open) { update(isOpen_, open); }

protected:
    void applyStyles() override;
    Size measure() override;
    void layOut() override;

private:
    Look look_;
    bool isOpen_ = false;
    std::shared_ptr<LayoutGroup> content_ = add<LayoutGroup>();
    std::shared_ptr<SkinView> overlay_ = add<SkinView>();
    std::shared_ptr<LayoutGroup> drawer_ = add<LayoutGroup>();
};

} // namespace quillane::kit
