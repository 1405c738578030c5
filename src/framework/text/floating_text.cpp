#include "framework/text/floating_text.h"

#include "framework/animation/animation_manager.h"
#include "framework/edition.h"

namespace quillane::framework {

namespace {

constexpr double BACKING_ALPHA = 0.9;
constexpr double BACKING_EXTRA_WIDTH = 6;
constexpr double FADE_IN_FACTOR = 1.5;
constexpr double SLIDE_DECAY = 0.94;

} // namespace

FloatingText::FloatingText(Color fontColor, std::string_view fontName, int fontSize, double minScale, double maxScale,
                           double scaleSpeed, double fadeSpeed, int framesToStand)
    : fadeDelay(framesToStand),
      minScale_(minScale),
      maxScale_(maxScale),
      scaleSpeed_(scaleSpeed),
      fadeSpeed_(fadeSpeed) {
    if constexpr (IS_MOBILE) {
        background_ = add<Quad>(1, 1);
        background_->setAlpha(BACKING_ALPHA);
        background_->alignPivot();
    }
    label_ = add<TextField>("", TextFormat{fontFace(fontName, true), 1.0 * fontSize, fontColor});
    setTouchable(false);
}

void FloatingText::setText(std::string text) {
    label_->setText(std::move(text));
    centre();
}

void FloatingText::setFontSize(int size) {
    label_->setFontSize(size);
    centre();
}

void FloatingText::animate(Animator* clock) {
    label_->setScale(minScale_);
    label_->setAlpha(0);
    counter_ = 0;
    fadingIn_ = true;
    leaveClock();
    clock_ = clock ? clock : &AnimationManager::miscAnimator();
    clock_->add(this);
    setVisible(true);
}

void FloatingText::advanceFrame(double) {
    fadingIn_ = fadingIn_ && label_->alpha() < 1;
    if (fadingIn_) label_->setAlpha(label_->alpha() + FADE_IN_FACTOR * fadeSpeed_);

    setY(y() + slideSpeed);
    slideSpeed *= SLIDE_DECAY;

    const double scale = label_->scaleX();
    if (scale < 1 || (counter_ > fadeDelay && scale < maxScale_)) grow();
    if (!fadingIn_) fadeOut();
}

void FloatingText::grow() {
    label_->setScale(label_->scaleX() + scaleSpeed_ + (fadingIn_ ? scaleSpeed_ / 2 : 0));
    centre();
}

void FloatingText::fadeOut() {
    if (++counter_ > fadeDelay) label_->setAlpha(label_->alpha() - fadeSpeed_);
    if (label_->alpha() > 0) return;
    leaveClock();
    setVisible(false);
    if (destoyOnFinish) destroy();
}

void FloatingText::centre() {
    label_->alignPivot();
    if (background_) background_->setSize(label_->width() + BACKING_EXTRA_WIDTH, label_->height());
}

void FloatingText::leaveClock() {
    if (clock_) std::exchange(clock_, nullptr)->remove(this);
}

void FloatingText::destroy() {
    leaveClock();
    removeChildren(true);
    removeFromParent(true);
}

} // namespace quillane::framework
