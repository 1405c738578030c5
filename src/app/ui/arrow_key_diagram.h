// A hint on how to drive, which blinks while it is shown. Its pivot is its bottom left corner.
#pragma once

#include "platform/display/animator.h"
#include "platform/display/sprite.h"

namespace quillane::app {

class ArrowKeyDiagram final : public Sprite, public IAnimatable {
public:
    ArrowKeyDiagram();

    void show();
    void hide();
    void advanceFrame(double seconds) override;

private:
    int frameCounter_ = 0;
};

} // namespace quillane::app
