/*
 * Turns the draw items of both layers into a list of what can be seen, joining the pieces of a
 * picture and measuring every box on the stage.
 */
#include "hosts/common/view.h"

#include "platform/display/text_layout.h"

namespace quillane::hosts {

namespace {

Rect shownBox(const DrawItem& item) {
    Rect own = item.box;
    if (item.text) {
        // The lines of a text may fill only part of its box, so their own bounds count, moved to
        // where the box starts.
        const Rect lines = item.text->textBounds();
        own = {own.x + lines.x, own.y + lines.y, lines.width, lines.height};
    }
    const Rect box = item.transform.apply(own);
    return item.clip ? box.intersection(*item.clip) : box;
}

void addLayer(std::vector<ViewItem>& view, const DrawLayer& layer, Size windowSize, const Matrix& toStage) {
    const Rect window{0, 0, windowSize.width, windowSize.height};
    for (auto next = layer.items.begin(); next != layer.items.end();) {
        const DrawItem& first = *next;
        Extent extent;
        bool isInWindow = false;
        // The first piece is taken whatever its flag says, so the loop always moves on. One piece
        // inside the window is enough to list the whole picture.
        do {
            const Rect box = shownBox(*next);
            if (!box.isEmpty()) extent.include(box, toStage);
            isInWindow |= layer.toWindow.apply(box).intersects(window);
        } while (++next != layer.items.end() && next->continuesPicture);

        ViewItem item{first.text ? first.text->text() : "", first.texture ? first.texture->name : "", extent.rect()};
        if (isInWindow && !(item.text.empty() && item.texture.empty())) view.push_back(std::move(item));
    }
}

} // namespace

std::vector<ViewItem> viewOf(const DrawList& list) {
    std::vector<ViewItem> view;
    addLayer(view, list.stage, list.windowSize, {});
    // Overlay boxes go to the window first and from there back to the stage, so that both layers
    // share one set of coordinates.
    addLayer(view, list.overlay, list.windowSize, list.overlay.toWindow.then(list.stage.toWindow.inverted()));
    return view;
}

} // namespace quillane::hosts
