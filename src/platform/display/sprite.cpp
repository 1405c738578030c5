/*
 * Keeps an ordered list of shared children and passes painting, bounds, hit tests and stage
 * changes down to them. The list and the children's parent pointers have to agree, so adding and
 * removing update both. Event handlers may change the tree in the middle of either, which is why
 * the parent is checked again after they have run and why several loops walk over a copy of the
 * list.
 */
#include "platform/display/sprite.h"

#include <algorithm>

#include "platform/runtime/errors.h"

namespace quillane::inline display {

// Children may be held elsewhere and live on, so they must not keep a pointer to this parent or
// its stage.
Sprite::~Sprite() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        if (child->stage_) child->setStage(nullptr);
    }
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || isWithin(*child)) throw ArgumentError("Error: A child cannot be null or hold its own parent");
    if (index < 0 || index > numChildren()) throw RangeError("Error: Invalid child index");

    const Turn turn;
    // A loop, because a handler of the removal may give the child yet another parent.
    while (child->parent_ && child->parent_ != this) child->removeFromParent();
    const bool isNew = child->parent_ != this;
    if (!isNew) std::erase(children_, child);
    // A child that only moves has left the list by now: in a, b, c, putting a at 3 finds two
    // others left, so the index becomes 2 and the order b, c, a.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    markChanged();
    childrenChanged();
    if (!isNew) return;

    child->parent_ = this;
    if (!stage_) return;
    // Goes through the whole subtree before the first handler hears of it.
    child->setStage(stage_);
    child->announce(true);
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    const Turn turn;
    Turn::releaseAfterwards(retain());
    Turn::releaseAfterwards(child.retain());

    // Comes while the child is still attached, so handlers find its parent and stage in place.
    // They may also shift the children, so the index is looked up afterwards.
    child.announce(false);
    if (child.parent_ != this) return; // a handler has moved it
    children_.erase(children_.begin() + childIndex(child));
    child.parent_ = nullptr;
    child.setStage(nullptr);
    markChanged();
    childrenChanged();
}

void Sprite::removeChildren(bool dispose) {
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->removeFromParent(dispose);
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&child](const auto& each) { return each.get() == &child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Sprite::flatten() {
    // Records through paintChildren rather than paint, so neither the clip rectangle nor an
    // earlier recording gets into the list. The clip is applied at each drawing and can still
    // change.
    paintChildren(Painter(flattened_.emplace()));
    markChanged();
}

void Sprite::dispose() {
    for (const auto& child : std::vector(children_)) child->dispose();
    DisplayObject::dispose();
}

void Sprite::extendBounds(Extent& extent, const Matrix& transform) const {
    if (children_.empty()) extent.include(transform.apply(Point{}));
    for (const auto& child : children_) child->extendBounds(extent, child->transform().then(transform));
}

void Sprite::paint(const Painter& painter) const {
    const Painter inside = clipRect_ ? painter.clippedTo(*clipRect_) : painter;
    if (!flattened_) return paintChildren(inside);
    for (const DrawItem& item : *flattened_) inside.paint(item);
}

void Sprite::paintChildren(const Painter& painter) const {
    for (const auto& child : children_) {
        if (child->visible_ && child->alpha_ > 0) child->paint(painter.within(child->transform(), child->alpha_));
    }
}

DisplayObject* Sprite::hitTestContent(Point point) {
    if (clipRect_ && !clipRect_->contains(point)) return nullptr;
    // Runs backwards, as the child drawn last lies on top.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().inverted().apply(point))) return hit;
    }
    return nullptr;
}

void Sprite::setStage(Stage* stage) {
    DisplayObject::setStage(stage);
    for (const auto& child : children_) child->setStage(stage);
}

void Sprite::announce(bool onStage) {
    DisplayObject::announce(onStage);
    for (const auto& child : std::vector(children_)) {
        // Handlers may have moved this container or the child meanwhile, and then they have been told already.
        if (knowsItIsOnStage_ == onStage && child->parent_ == this) child->announce(onStage);
    }
}

} // namespace quillane::inline display
