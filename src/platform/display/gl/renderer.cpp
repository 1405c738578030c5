/*
 * Draws a frame by walking the stage and then the overlay, and handing each item to the text
 * drawer, the page cache or straight to the batch. Everything tied to the GL context lives in one
 * `Context`, which the first `draw` with pixels creates and a lost context discards.
 */
#include "platform/display/gl/renderer.h"

#include "platform/display/gl/page_cache.h"
#include "platform/display/gl/text_drawer.h"

namespace quillane::inline display {

/// All that belongs to one GL context.
class Renderer::Context {
public:
    void draw(const DrawList& list, int pixelWidth, int pixelHeight) {
        text.beginFrame();
        batch.beginFrame(pixelWidth, pixelHeight, list.background);
        const Rect frame{0, 0, 1.0 * pixelWidth, 1.0 * pixelHeight};
        if (pages.deleteUnneededPages(list)) {
            // A driver may hold on to a deleted texture until it has drawn something without it.
            batch.add({.alpha = 0}, frame);
            // Flushed at once, before the items below upload new pages. The patch has no alpha and
            // leaves the frame as it was, but its draw call is counted.
            batch.flush();
        }
        // Without a size there is nothing to divide by, and only the background shows.
        if (list.windowSize.width > 0 && list.windowSize.height > 0) {
            const Matrix toPixels{.a = frame.width / list.windowSize.width, .d = frame.height / list.windowSize.height};
            // There is no depth test, so what comes later covers what came before.
            for (const DrawLayer* layer : {&list.stage, &list.overlay}) {
                drawLayer(layer->items, layer->toWindow.then(toPixels), frame);
            }
        }
        batch.flush();
    }

    PatchBatch batch;
    PageCache pages;
    // Holds a reference to `batch`, which must therefore be declared above it.
    TextDrawer text{batch};

private:
    void drawLayer(const std::vector<DrawItem>& items, const Matrix& toPixels, const Rect& frame) {
        for (const DrawItem& item : items) {
            // Rounding gives cut edges whole pixels, and the intersection keeps the clip within
            // the framebuffer, as `PatchBatch::add` requires.
            const Rect clip = item.clip ? frame.intersection(Placement::snap(toPixels.apply(*item.clip))) : frame;
            const Placement placement{item.transform.then(toPixels), clip, item.alpha};
            if (item.text) {
                text.draw(item, placement);
            } else if (item.texture) {
                drawPicture(item, placement);
            } else {
                batch.add(placement.rule(item.box, item.color), clip);
            }
        }
    }

    void drawPicture(const DrawItem& item, const Placement& placement) {
        const Texture& texture = *item.texture;
        Patch patch = placement.patch(item.box, item.color);
        patch.texture = pages.textureOf(texture.page);
        // The slots of the batch take the name 0 for a free one, so such a patch must not reach
        // it.
        if (patch.texture.name == 0) return;
        patch.fill = item.smoothing == Smoothing::NONE ? Patch::Fill::UNSMOOTHED_PICTURE : Patch::Fill::PICTURE;
        // From the item's units to texels of the page: with a scale of 2 and a region at 64, x =
        // 10 becomes 84.
        patch.source =
            Matrix{texture.scale, 0, 0, texture.scale, texture.region.x, texture.region.y}.apply(item.source);
        // Soft edges between slices would let the background through.
        patch.hasSoftEdges &= item.source == Rect{0, 0, texture.width(), texture.height()};
        batch.add(patch, placement.clip);
    }
};

Renderer::Renderer() = default;

// GL is called only if a context is held, so after `contextLost` this touches nothing.
Renderer::~Renderer() {
    if (!context_) return;
    context_->text.deleteGlObjects();
    context_->pages.deleteGlObjects();
    context_->batch.deleteGlObjects();
}

void Renderer::draw(const DrawList& list, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    // If this throws, `context_` stays empty and the next `draw` tries again.
    if (!context_) context_ = std::make_unique<Context>();
    context_->draw(list, pixelWidth, pixelHeight);
}

void Renderer::contextLost() {
    // No `deleteGlObjects` here: the old names could belong to other objects in a new context.
    context_.reset();
}

int Renderer::drawCallCount() const {
    return context_ ? context_->batch.drawCallCount() : 0;
}

int Renderer::pageCount() const {
    return context_ ? context_->pages.size() : 0;
}

} // namespace quillane::inline display
