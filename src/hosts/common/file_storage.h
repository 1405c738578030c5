// Storage in a folder on disk, one file to a block. The folder is made when the first block is written. A block that
// is a link is written through it.
#pragma once

#include <string>

#include "platform/runtime/host.h"

namespace quillane::hosts {

class FileStorage : public IStorage {
public:
    explicit FileStorage(std::string folder);

    std::optional<Bytes> read(std::string_view name) override;
    std::optional<bool> write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) override;
    std::optional<std::string> setAside(std::string_view name) override;

private:
    std::string pathOf(std::string_view name) const;

    std::string folder_;
};

} // namespace quillane::hosts
