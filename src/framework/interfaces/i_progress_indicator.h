// A display that follows the loading of the assets.
#pragma once

namespace quillane::framework {

class IProgressIndicator {
public:
    virtual ~IProgressIndicator() = default;
    /// From 0 to 1.
    virtual void setProgress(double ratio) = 0;
    virtual double progress() const = 0;
};

} // namespace quillane::framework
