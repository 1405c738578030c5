// An object that can release its listeners, children and references. It is not used afterwards.
#pragma once

namespace quillane::framework {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

} // namespace quillane::framework
