// A bubble around some content, with an arrow in the middle of one edge. The arrow lies outside the callout's box.
#pragma once

#include <array>

#include "platform/kit/layout_group.h"

namespace quillane::kit {

class Callout : public LayoutGroup {
public:
    enum Edge { TOP, RIGHT, BOTTOM, LEFT };

    struct Look {
        Skin background;
        std::array<Skin, 4> arrows; // by edge
        Insets padding;
    };

    /// The children are the content, one below the other.
    explicit Callout(Edge arrowEdge = TOP) : arrowEdge_(arrowEdge) {}

    const Look& look() const { return look_; }
    Look& editLook() { return edit(look_); }

protected:
    void applyStyles() override;
    void commit() override;
    void paint(const Painter& painter) const override;

private:
    Look look_;
    Edge arrowEdge_;
};

} // namespace quillane::kit
