// Storage in a folder on disk, one file to a block. The folder is made when the first block is written. A block that
// is a link is written through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/host.h"

namespace quillane::hosts {

class FileStorage : public IStorage {
public:
    explicit FileStorage(std::string folder);

    std::optional<Bytes> read(std::string_view name) override;
    std::optional<bool> write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) override;
    std::optional<std::string> setAside(std::string_view name) override;

    /// Tells one file from another in its place.
    struct FileIdentity {
        bool operator==(const FileIdentity&) const = default;
        std::uint64_t device, inode;
        std::int64_t size, seconds, nanoseconds; // of its last change
    };

private:
    std::string pathOf(std::string_view name) const;

    std::string folder_;
    /// So that a write need not read again what this program has written itself.
    std::optional<std::pair<std::string, FileIdentity>> lastWritten_;
};

} // namespace quillane::hosts
