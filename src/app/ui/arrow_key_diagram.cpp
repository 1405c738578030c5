/*
 * Stacks a label under a picture of the keys and blinks the pair while it is on the animation
 * clock, which show joins and hide leaves. The pace is counted in frames, not seconds.
 */
#include "app/ui/arrow_key_diagram.h"

#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"
#include "platform/display/image.h"
#include "platform/kit/label.h"

namespace quillane::app {

namespace {

constexpr int FRAMES_ON = 30;
constexpr int FRAMES_OFF = 18;

} // namespace

ArrowKeyDiagram::ArrowKeyDiagram() {
    const auto picture = add<Image>(framework::AssetLoader::assets().getTexture("ArrowKeysToDrive"));
    picture->setScale(0.6);
    picture->alignPivot();

    const auto label = add<kit::Label>();
    label->setStyleName("center-detail-label");
    label->setText("Press Arrow Keys to Drive\nPark in an Open Spot");
    // Lays the text out now, since the pivot and position below depend on the label's size.
    label->validate();
    label->alignPivot();
    label->setY(picture->y() + picture->height());

    alignPivot(HAlign::LEFT, VAlign::BOTTOM);
}

void ArrowKeyDiagram::show() {
    setVisible(true);
    animationClock().add(this);
}

void ArrowKeyDiagram::hide() {
    setVisible(false);
    animationClock().remove(this);
}

void ArrowKeyDiagram::advanceFrame(double) {
    if (++frameCounter_ <= (visible() ? FRAMES_ON : FRAMES_OFF)) return;
    setVisible(!visible());
    // Starting from -1, a visible phase lasts 32 frames and a hidden one 20; the very first, from
    // 0, lasts 31.
    frameCounter_ = -1;
}

} // namespace quillane::app
