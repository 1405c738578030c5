// Files and folders on disk. A path or a name is whatever bytes the system holds, which need not be UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/bytes.h"

namespace quillane::inline runtime {

/// A file or a folder as it was when the entry was made. Links are followed; a dangling one does not exist.
class FileEntry {
public:
    FileEntry() = default;
    explicit FileEntry(std::string_view path);

    /// Absolute, with no "." or ".." in it and no slash at its end, unless it is the root.
    const std::string& nativePath() const { return path_; }
    /// With its extension; empty for the root.
    std::string_view name() const;
    /// What follows the last dot of the name; empty if there is none.
    std::string_view extension() const;

    bool exists() const { return exists_; }
    bool isFolder() const { return isFolder_; }
    bool isLink() const { return isLink_; }
    /// Milliseconds since 1970.
    double modificationTime() const { return modificationTime_; }

    /// Nothing at the root.
    std::optional<FileEntry> parent() const;
    /// In no particular order, hidden entries included. Empty for anything but a folder that can be read.
    std::vector<FileEntry> listing() const;

private:
    void readStatus();

    std::string path_;
    double modificationTime_ = 0;
    bool exists_ = false;
    bool isFolder_ = false;
    bool isLink_ = false;
};

/// Whether an errno tells of a shortage of the program's own means, descriptors or memory, rather than of the file.
bool isShortage(int error);
/// Throws an IoError that names the file and the reason that the errno gives, or a ShortageError if it is one.
[[noreturn]] void throwReadError(const std::string& path, int error);

/// The whole of a regular file of at most `maxSize` bytes; anything else, a pipe included, is refused at once.
/// Throws an IoError that names the file and the reason, a ShortageError if it is one.
Bytes readFile(const std::string& path, std::size_t maxSize);

/// What a write leaves that has put the new contents in place, but could not sync their folder, so that they might not
/// outlast a power cut.
enum class IfUnsynced {
    KEEP_NEW,     // for a write that is tried again until it works
    PUT_BACK_OLD, // for one whose failure the user is told of, who then expects the file as it was
};

/// Creates or replaces a file, and returns when it is on the disk. Whatever happens, the path holds either what it
/// held before or all of the new contents. Throws an IoError that names the file and the reason; the path then holds
/// what it held before, unless only the folder's sync has failed and `ifUnsynced` keeps the new contents.
///
/// A process that is killed while replacing a file can leave a hidden copy of the new file or of the old one in the
/// same folder, which removeUnfinishedWrites removes.
void writeFileAtomically(const std::string& path, ByteView contents, IfUnsynced ifUnsynced = IfUnsynced::KEEP_NEW);

/// Removes what writeFileAtomically has left in the folder when its process was killed: regular files of the names that
/// it gives them, which no program holds locked.
void removeUnfinishedWrites(const std::string& folder);

} // namespace quillane::inline runtime
