// An object whose input, child-event and per-frame listeners can be attached, and exactly those detached again.
#pragma once

namespace quillane::framework {

class IEventToggle {
public:
    virtual ~IEventToggle() = default;
    virtual void enableEvents() = 0;
    virtual void disableEvents() = 0;
};

} // namespace quillane::framework
