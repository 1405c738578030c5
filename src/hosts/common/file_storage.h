// Storage in a folder on disk, one file to a block. The folder is made when the first block is written. A block that
// is a link is written through it.
//
// A program holds a lock on the file of the block's name and ".lock" while it writes the block. It is a lock that
// network file systems grant too, and a write that cannot have it within a second fails. Until a write has had it
// again, the next ones fail at once if they cannot have it: another program that keeps it for a second keeps it for
// long. Anything in the place of that file that cannot be one, a link included, is set aside as an unreadable block
// is, and the file made anew.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/host.h"

namespace quillane::hosts {

class FileStorage : public IStorage {
public:
    explicit FileStorage(std::string folder);

    std::optional<Bytes> read(std::string_view name) override;
    /// A block that is set aside gets ".unreadable-" and the first number that makes a name not in use. One that
    /// cannot be read at all is given to `rewrite` all the same, which sets it aside.
    std::optional<bool> write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) override;

private:
    std::string pathOf(std::string_view name) const;
    /// Where it is kept now, or nothing if it could not be set aside.
    std::optional<std::string> setAside(std::string_view name);

    std::string folder_;
    bool isLockKeptElsewhere_ = false; // by the last write
};

} // namespace quillane::hosts
