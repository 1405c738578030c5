// A new folder in the system's place for temporary files, removed with all that it holds when the object dies.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/strings.h"

namespace quillane::hosts {

class TemporaryFolder {
public:
    /// Throws an IoError if it cannot be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return concat(path_, "/", name); }

private:
    std::string path_;
};

} // namespace quillane::hosts
