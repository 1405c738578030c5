// Shows objects above everything else on the stage. Each lies in a layer of its own at the stage's origin, so its
// position is in stage coordinates. It is a pop-up until it is taken from there, by `removePopUp` or in any other way.
#pragma once

#include <memory>

#include "platform/display/display_object.h"

namespace quillane::kit {

struct PopUpOptions {
    bool isModal = true;    // the overlay covers what lies beneath and keeps touches and the focus from it
    bool isCentered = true; // also after the stage or a control has changed its size
};

class PopUpManager {
public:
    static void addPopUp(std::shared_ptr<DisplayObject> popUp, PopUpOptions options = {});
    /// Does nothing to an object that is not a pop-up.
    static void removePopUp(DisplayObject& popUp, bool dispose = false);

    static bool isPopUp(const DisplayObject& object);
    static bool hasModalPopUp();
    /// Whether the object is on the stage beneath a modal pop-up.
    static bool isBlocked(const DisplayObject& object);
};

} // namespace quillane::kit
