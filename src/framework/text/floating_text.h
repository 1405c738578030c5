// A bold text, centred on the origin, that grows and fades in, stands for a while and fades out. In the mobile edition
// it lies on a light backing. It takes no touches. Speeds are per frame.
//
// A text too wide for its room wraps into centred lines, of which the first stays on the origin and the others go
// below it, so that a text that wraps keeps the place that was meant for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/interfaces/i_destroyable.h"
#include "platform/display/animator.h"
#include "platform/display/quad.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"

namespace quillane::framework {

class FloatingText final : public Sprite, public IAnimatable, public IDestroyable {
public:
    /// It grows from `minScale` to 1, and on towards `maxScale` while it fades out. It fades in half as fast again.
    explicit FloatingText(Color fontColor = 0xCC7777, std::string_view fontName = "Century Gothic", int fontSize = 60,
                          double minScale = 0, double maxScale = 1, double scaleSpeed = 0.02, double fadeSpeed = 0.02,
                          int framesToStand = 12);

    void setText(std::string text);
    void setFontSize(int size);
    void setColor(Color color) { label_->setColor(color); }
    /// The widest that it may grow to; without one, it keeps to one line.
    void setMaxWidth(double width);

    /// Where it stands once it has grown to its full size, in its parent's frame.
    Rect grownBounds() const;
    /// Whether a word too long for the widest that it may grow to is broken over two lines.
    bool breaksAWord() const;

    /// Starts from the beginning, on that clock or else on the AnimationManager's.
    void animate(Animator* clock = nullptr);
    void advanceFrame(double seconds) override;

    /// A second call does nothing.
    void destroy() override;

    int fadeDelay;         // frames at full strength
    double slideSpeed = 0; // a drift downwards, which dies away
    bool destoyOnFinish = false;

private:
    void grow();
    void fadeOut();
    void fit();
    double narrowestBox(TextOptions options) const;
    void centre();
    void leaveClock();

    std::shared_ptr<Quad> background_;
    Animator* clock_ = nullptr;
    std::shared_ptr<TextField> label_;
    double maxWidth_ = INFINITE;
    double minScale_;
    double maxScale_;
    double scaleSpeed_;
    double fadeSpeed_;
    bool fadingIn_ = false;
    int counter_ = 0; // frames since the fade-in
};

} // namespace quillane::framework
