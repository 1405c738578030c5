// A container that places its children with a layout and measures itself from them. No theme styles it. It follows the
// controls among its children by itself; after moving or resizing any other child, invalidate it.
#pragma once

#include "platform/kit/layout.h"
#include "platform/kit/skin.h"

namespace quillane::kit {

class LayoutGroup : public Control {
public:
    explicit LayoutGroup(Layout layout = {}) : layout_(layout) {}

    const Layout& layout() const { return layout_; }
    void setLayout(const Layout& layout) { update(layout_, layout); }

    /// Stretched behind the children. A group with a background also takes the touches that fall between them.
    const Skin& background() const { return background_; }
    void setBackground(const Skin& skin) { change(background_, skin); }

protected:
    void childrenChanged() override { invalidate(); }
    Size measure() override;
    void layOut() override;
    void paint(const Painter& painter) const override;
    DisplayObject* hitTestContent(Point point) override;

private:
    Layout layout_;
    Skin background_;
};

} // namespace quillane::kit
