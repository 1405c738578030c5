/*
 * Lays out a label, with a backing behind it on mobile, and animates it from a clock. Changes of
 * text, font size or room go through `fit()`, which decides on wrapping and ends in `centre()`.
 * `animate()` resets the label and joins a clock, whose calls of `advanceFrame()` fade it in, let
 * it stand and fade it out, until `fadeOut()` leaves the clock and hides it. The animation scales
 * the label and not the whole object, whose own scale stays the caller's.
 */
#include "framework/text/floating_text.h"

#include <algorithm>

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
    }
    label_ = add<TextField>("", TextFormat{fontFace(fontName, true), 1.0 * fontSize, fontColor});
    setTouchable(false);
}

void FloatingText::setText(std::string text) {
    label_->setText(std::move(text));
    fit();
}

void FloatingText::setFontSize(int size) {
    label_->setFontSize(size);
    fit();
}

void FloatingText::setMaxWidth(double width) {
    maxWidth_ = width;
    fit();
}

// Measured from the layout and not from the label's present scale, so growing does not change the
// width. A text 100 wide with a backing, at an own scale of 2, gives (100 + 6) * 2 = 212.
Rect FloatingText::grownBounds() const {
    const Size size = label_->layout().size();
    const double width = (size.width + (background_ ? BACKING_EXTRA_WIDTH : 0)) * scaleX();
    return {x() - width / 2, y() - label_->pivot().y * scaleY(), width, size.height * scaleY()};
}

bool FloatingText::breaksAWord() const {
    const TextLayout& layout = label_->layout();
    // The last line is left out, since it ends with the text and not at a break. Taking `end() -
    // 1` relies on the layout having at least one line.
    const auto& lines = layout.lines();
    // A line wrapped at a blank ends in it.
    return std::any_of(lines.begin(), lines.end() - 1,
                       [&](const TextLayout::Line& line) { return layout.glyphs().at(line.end - 1).hasInk; });
}

void FloatingText::animate(Animator* clock) {
    label_->setScale(minScale_);
    label_->setAlpha(0);
    counter_ = 0;
    fadingIn_ = true;
    // Restarting during a run must leave the earlier clock first, or `clock_` would lose track of
    // it and two clocks could advance the text.
    leaveClock();
    clock_ = clock ? clock : &AnimationManager::miscAnimator();
    clock_->add(this);
    setVisible(true);
}

void FloatingText::advanceFrame(double) {
    // Tested before the step, so the frame after the alpha reaches 1 is the first that counts as
    // standing. At a `fadeSpeed_` of 0.02 the alpha rises by 0.03 a frame.
    fadingIn_ = fadingIn_ && label_->alpha() < 1;
    if (fadingIn_) label_->setAlpha(label_->alpha() + FADE_IN_FACTOR * fadeSpeed_);

    setY(y() + slideSpeed);
    // The steps form a geometric series, so the whole drift stays below `slideSpeed` / 0.06: a
    // start of 3 moves the text less than 50.
    slideSpeed *= SLIDE_DECAY;

    const double scale = label_->scaleX();
    // `counter_` still holds the last frame's count here, so growth beyond 1 starts one frame
    // after the fade-out. Steps are not clamped: 0.99 plus 0.02 gives 1.01.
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

void FloatingText::fit() {
    TextOptions options = label_->options();
    // An earlier wrap may have left a box behind, so the text is first measured on one line.
    options.boxWidth.reset();
    options.wordWrap = false;
    label_->setOptions(options);
    if (label_->layout().size().width > maxWidth_) {
        options.wordWrap = true;
        options.align = HAlign::CENTER;
        options.boxWidth = narrowestBox(options);
        label_->setOptions(options);
        // As wide as the longest line, so that the backing fits the lines.
        options.boxWidth = label_->layout().textBounds().width;
        label_->setOptions(options);
    }
    centre();
}

/// The narrowest that takes no more lines than the widest, so that the lines come out even and no word stands alone.
double FloatingText::narrowestBox(TextOptions options) const {
    constexpr int STEPS = 16; // to within a hundredth of a pixel
    // `options` is a copy, so the trial widths do not reach the caller.
    const auto lineCount = [&](double width) {
        options.boxWidth = width;
        return TextLayout(label_->text(), options).lines().size();
    };
    const std::size_t fewest = lineCount(maxWidth_);
    // `wideEnough` is at every step a width that was found to keep to the fewest lines. If 400
    // takes two lines and 200 takes three, the next trial is 300. Sixteen halvings of 400 leave a
    // gap of about 0.006.
    double tooNarrow = 0, wideEnough = maxWidth_;
    for (int step = 0; step < STEPS; ++step) {
        const double width = (tooNarrow + wideEnough) / 2;
        if (lineCount(width) > fewest) {
            tooNarrow = width;
        } else {
            wideEnough = width;
        }
    }
    return wideEnough;
}

void FloatingText::centre() {
    const Size size = label_->layout().size();
    const Rect& firstLine = label_->layout().lines().front().box;
    // The first line's centre as a share of the whole height: two lines of 40 give 20 / 80 = 0.25,
    // a single one 0.5. A share also suits the backing, whose pivot is in the units of a 1 by 1
    // quad.
    const double middle = size.height > 0 ? (firstLine.y + firstLine.height / 2) / size.height : 0.5;
    label_->setPivot({size.width / 2, middle * size.height});
    if (!background_) return;
    background_->setPivot({0.5, middle});
    background_->setSize(label_->width() + BACKING_EXTRA_WIDTH, label_->height());
}

void FloatingText::leaveClock() {
    // Clearing `clock_` before the removal makes a repeated call harmless.
    if (clock_) std::exchange(clock_, nullptr)->remove(this);
}

void FloatingText::destroy() {
    // First, so that no further frame reaches a text whose children are gone.
    leaveClock();
    removeChildren(true);
    removeFromParent(true);
}

} // namespace quillane::framework
