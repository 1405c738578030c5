/*
 * Turns the look into the group's background, layout and size limits at each commit, then draws
 * the arrow over the group's own painting.
 */
#include "platform/kit/passive/callout.h"

#include "platform/display/engine.h"
#include "platform/kit/defaults.h"
#include "platform/kit/style_provider.h"

namespace quillane::kit {

void Callout::applyStyles() {
    styleProvider<Callout>().apply(*this);
}

void Callout::commit() {
    setBackground(look_.background);
    setLayout(VerticalLayout{.padding = look_.padding, .isJustified = true});
    // The padding counts twice, once for each side of the stage.
    setMaxWidth(mainStage().stageWidth() - 2 * defaults().calloutStagePadding);
    setMaxHeight(mainStage().stageHeight() - 2 * defaults().calloutStagePadding);
}

void Callout::paint(const Painter& painter) const {
    LayoutGroup::paint(painter);
    const Skin& skin = look_.arrows[arrowEdge_];
    const Size arrow = skin.naturalSize();
    const Point centered{(size().width - arrow.width) / 2, (size().height - arrow.height) / 2};
    // In the order of Edge, which indexes this array and the arrows alike. For a box of 200 by 100
    // and an arrow of 20 by 10, TOP gives (90, -10).
    const Point corners[] = {{centered.x, -arrow.height},
                             {size().width, centered.y},
                             {centered.x, size().height},
                             {-arrow.width, centered.y}};
    skin.paint(painter, {corners[arrowEdge_].x, corners[arrowEdge_].y, arrow.width, arrow.height});
}

} // namespace quillane::kit
