// The area of an information screen that leads to the maker's site. Its text only gives it a shape: it is never seen.
#pragma once

#include "framework/ui/buttons/button.h"

namespace quillane::shared {

class LinkButton final : public framework::Button {
public:
    explicit LinkButton(bool web);

    /// Triggers now if it is being held down, and then hears no more. A screen that closes on the click calls it,
    /// since the touch ends only after the click, when the link's events are off.
    void completePress();
};

} // namespace quillane::shared
