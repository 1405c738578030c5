// An object that lays itself out for the size of the virtual stage.
#pragma once

namespace quillane::framework {

class IResizable {
public:
    virtual ~IResizable() = default;
    virtual void updateSize(int stageWidth, int stageHeight) = 0;
};

} // namespace quillane::framework
