/*
 * Tracks a single touch by its id, from its beginning on the row until it ends, the row is
 * disabled or it leaves the stage. The highlight follows whether that touch is over the row, and
 * other touches are ignored meanwhile.
 */
#include "shared/controls/selectable_list_item_renderer.h"

#include "platform/display/draw_list.h"

namespace quillane::shared {

namespace {

constexpr Color HIGHLIGHT_COLOR = 0x8895D9;
constexpr double DIVIDER_HEIGHT = 2;

} // namespace

SelectableListItemRenderer::SelectableListItemRenderer() : LayoutGroupListItemRenderer(kit::AnchorLayout{}) {
    setHitArea(HitArea::CHILDREN_AND_BOX);
    listen(TouchEvent::TOUCH, this, &SelectableListItemRenderer::onTouch);
    // A row removed in mid-touch would otherwise keep the old id and ignore later touches.
    listen(Event::REMOVED_FROM_STAGE, this, &SelectableListItemRenderer::forgetTouch);
}

void SelectableListItemRenderer::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch;
    if (!isEnabled()) return forgetTouch();
    if (touchId_ == Touch::NONE) {
        if (touch.phase == TouchPhase::BEGAN) touchBegan(touch);
    } else if (touch.id == touchId_) {
        if (touch.phase == TouchPhase::ENDED) return touchEnded(touch);
        if (touch.isOver(*this) != isTouching_) isTouching_ ? stoppedTouching() : startedTouching();
    }
}

// An override has to call this one: nowhere else is the id of a new touch stored.
void SelectableListItemRenderer::touchBegan(const Touch& touch) {
    startedTouching();
    touchId_ = touch.id;
}

void SelectableListItemRenderer::touchEnded(const Touch& touch) {
    // The touch is forgotten first, so the highlight is already off when select runs.
    forgetTouch();
    if (touch.isOver(*this)) select();
}

void SelectableListItemRenderer::forgetTouch() {
    stoppedTouching();
    touchId_ = Touch::NONE;
}

void SelectableListItemRenderer::paint(const Painter& painter) const {
    if (isTouching_) painter.paint({.box = box(), .color = HIGHLIGHT_COLOR});
    if (dividerColor_) painter.paint({.box = {0, 0, size().width, DIVIDER_HEIGHT}, .color = *dividerColor_});
    LayoutGroupListItemRenderer::paint(painter);
}

} // namespace quillane::shared
