// What a theme sets for the whole kit rather than for one kind of control.
#pragma once

#include "platform/kit/skin.h"
#include "platform/runtime/runtime.h"

namespace quillane::kit {

struct Defaults {
    double textLeading = 0; // of every text whose style names none
    HAlign textEditorAlign = HAlign::LEFT;
    Skin popUpOverlay; // behind a modal pop-up
    double calloutStagePadding = 0;
    Skin drillDownIcon;              // for a list row that leads on; no row of the kit has that accessory
    Color focusRingColor = 0x3399FF; // around a button that Tab has reached
};

inline Defaults& defaults() {
    return perRun<Defaults>();
}

} // namespace quillane::kit
