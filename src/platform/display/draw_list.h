// What a frame shows, as plain data in drawing order, and the painter with which display objects add to it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/color.h"
#include "platform/display/texture.h"
#include "platform/runtime/geometry.h"

namespace quillane::inline display {

class TextLayout;

/// A text if `text` is set, else a picture if `texture` is set, else a plain rectangle.
struct DrawItem {
    Rect box;            // in the object's own frame; a text's layout starts at its top left corner
    Color color = WHITE; // of a rectangle, or a picture's tint
    TexturePtr texture;
    Rect source; // the part of the texture that fills the box, in the texture's units
    Smoothing smoothing = Smoothing::BILINEAR;
    bool continuesPicture = false; // a further slice or tile of the previous item's picture
    std::shared_ptr<const TextLayout> text;

    // Filled in by the painter:
    Matrix transform; // from the object's frame to the layer's
    double alpha = 1;
    std::optional<Rect> clip; // in the layer's frame
};

struct DrawLayer {
    Matrix toWindow; // from the layer's frame to window units
    std::vector<DrawItem> items;
};

struct DrawList {
    Size windowSize;
    Color background = WHITE;
    DrawLayer stage;
    DrawLayer overlay; // drawn over the stage
};

/// A place in the walk of the tree: the transform, opacity and clipping that apply there.
class Painter {
public:
    explicit Painter(std::vector<DrawItem>& items) : items_(&items) {}

    Painter within(const Matrix& transform, double alpha) const {
        Painter inner = *this;
        inner.transform_ = transform.then(transform_);
        inner.alpha_ *= alpha;
        return inner;
    }

    /// The clip of a rotated object is the upright rectangle around it.
    Painter clippedTo(const Rect& area) const {
        Painter inner = *this;
        const Rect clip = transform_.apply(area);
        inner.clip_ = clip_ ? clip_->intersection(clip) : clip;
        return inner;
    }

    /// The item's own transform, alpha and clip count too, so that one painted earlier can be painted again.
    /// Returns false if it is clipped away whole.
    bool paint(DrawItem item) const {
        item.clip = item.clip ? clippedTo(*item.clip).clip_ : clip_;
        item.transform = item.transform.then(transform_);
        item.alpha *= alpha_;
        if (item.clip && !item.clip->intersects(item.transform.apply(item.box))) return false;
        items_->push_back(std::move(item));
        return true;
    }

private:
    std::vector<DrawItem>* items_;
    Matrix transform_;
    double alpha_ = 1;
    std::optional<Rect> clip_;
};

} // namespace quillane::inline display
