// A vertical slider whose thumb follows a finger that came down on the track, as it does one that came down on it.
#pragma once

#include "platform/kit/slider.h"

namespace quillane::app {

class CustomSlider final : public kit::Slider {
public:
    CustomSlider() : Slider(kit::Direction::VERTICAL) {}

    /// Ends the interaction, if any: the finger moves nothing until it comes down again.
    void dropTouch() {
        if (!isDragging()) return;
        setEnabled(false);
        setEnabled(true);
    }

private:
    void onTrackTouchMoved(const Touch& touch) override { setValue(valueAt(touch)); }
};

} // namespace quillane::app
