/*
 * Answers questions of place and size from one matrix per node. The setters mark that matrix
 * stale, transform() rebuilds it when next asked, and transformTo() chains the matrices up the
 * tree for bounds and conversions between frames.
 */
#include "platform/display/display_object.h"

#include "platform/display/stage.h"

namespace quillane::inline display {

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rect own = boundsIn(this);
    setPivot({own.x + own.width * shareBefore(horizontal), own.y + own.height * shareBefore(vertical)});
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setWidth(double width) {
    // Measuring at scale 1 leaves the old horizontal scale out, so even an object scaled to 0
    // recovers: one that then measures 50 gets scale 2 for a width of 100.
    setScaleX(1);
    if (const double unscaled = this->width(); unscaled != 0) setScaleX(width / unscaled);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double unscaled = this->height(); unscaled != 0) setScaleY(height / unscaled);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

bool DisplayObject::isShowing() const {
    return stage_ && visible_ && (!parent_ || parent_->isShowing());
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent(bool dispose) {
    // The parent may hold the last pointer, and dispose() still has to run after the removal.
    const auto keptAlive = retain();
    if (parent_) parent_->removeChild(*this);
    if (dispose) this->dispose();
}

const Matrix& DisplayObject::transform() const {
    if (std::exchange(isTransformStale_, false)) {
        const double cos = std::cos(rotation_), sin = std::sin(rotation_);
        transform_ = {scaleX_ * cos, scaleX_ * sin, scaleY_ * -sin, scaleY_ * cos};
        // Brings the pivot onto the position: unrotated, with scale 2, pivot x 10 and position x
        // 100, tx is 80, and 10 lands on 80 + 20.
        transform_.tx = position_.x - pivot_.x * transform_.a - pivot_.y * transform_.c;
        transform_.ty = position_.y - pivot_.x * transform_.b - pivot_.y * transform_.d;
    }
    return transform_;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix upward;
    const DisplayObject* reached = this;
    // Stops at `space` if that is this object or an ancestor. Otherwise it runs past the root, and
    // the inverse of `space`'s own way up leads down again.
    for (; reached && reached != space; reached = reached->parent_) upward = upward.then(reached->transform());
    return reached == space ? upward : upward.then(space->transformTo(nullptr).inverted());
}

Rect DisplayObject::boundsThrough(const Matrix& transform) const {
    Extent extent;
    extendBounds(extent, transform);
    return extent.rect();
}

void DisplayObject::dispose() {
    removeListeners();
    leaveWatchers();
}

void DisplayObject::markChanged() {
    if (stage_) stage_->hasChanged_ = true;
}

EventDispatcher* DisplayObject::bubblesTo() const {
    return parent_;
}

void DisplayObject::setStage(Stage* stage) {
    stage_ = stage;
    knowsItIsOnStage_ = false;
}

void DisplayObject::announce(bool onStage) {
    // Leaving must be announced while stage_ is still set, since without a stage nothing is sent.
    if (!stage_ || knowsItIsOnStage_ == onStage) return;
    knowsItIsOnStage_ = onStage;
    dispatch(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
}

} // namespace quillane::inline display
