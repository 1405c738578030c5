// A navigator over the device's folders, with no display of its own: a current folder, a history of the folders
// visited, and a listing that is filtered by extension and sorted. Every listing is read from the disk afresh.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/filebrowser/sorting_mode.h"
#include "framework/filebrowser/unique_string_collection.h"
#include "platform/runtime/event_dispatcher.h"
#include "platform/runtime/file_system.h"

namespace quillane::framework {

class FileBrowser : public EventDispatcher {
public:
    using Listing = std::vector<FileEntry>;

    /// Sent after every change of the current folder or of the sorting mode.
    static constexpr EventType<Event> DIRECTORY_CHANGED{"directoryChanged"};

    /// Without a path that names a folder it starts in the documents folder, or failing that in the nearest above it.
    explicit FileBrowser(std::string_view startingPath = {});

    /// The name and extension modes go by the first character alone, and put folders before files; equal entries go
    /// by their whole names. A descending mode reverses the lot.
    Listing getDirectoryListing() const { return search(""); }
    /// The entries of the listing whose names hold the pattern, or with `exactMatch` are it. All do for no pattern.
    Listing search(std::string_view pattern, bool recursive = false, bool exactMatch = false,
                   bool matchCase = false) const;
    /// Likewise for any other test of a name, such as a regular expression.
    Listing search(const std::function<bool(std::string_view name)>& matches, bool recursive = false) const;

    /// Each moves if it can, and returns the listing either way. Up is a new step in the history.
    Listing back();
    Listing forward();
    Listing up();

    FileEntry currentDirectory() const { return history_[historyIndex_]; }
    /// Drops the history ahead. Throws an IllegalOperationError for anything but a folder.
    void setCurrentDirectory(FileEntry folder);

    bool isBackAvailable() const { return historyIndex_ > 0; }
    bool isForwardAvailable() const { return historyIndex_ + 1 < history_.size(); }
    bool isUpAvailable() const { return currentDirectory().parent().has_value(); }

    SortingMode sortingMode() const { return sortingMode_; }
    void setSortingMode(SortingMode mode);

    /// While the white list is not empty, only folders and files with one of its extensions are listed. Extensions
    /// have no dot and are kept in lower case.
    void clearExtensionWhitelist() { whitelistedExtensions_.clear(); }
    void addExtensionToWhitelist(std::string_view extension);
    /// Leaves the given list in lower case too.
    void addExtensionsToWhitelist(std::vector<std::string>& extensions);
    std::vector<std::string> whitelistedExtensions() const { return whitelistedExtensions_.getAll(); }
    void setWhitelistedExtensions(std::vector<std::string> extensions);

private:
    bool isListed(const FileEntry& entry) const;
    void moveInHistory(std::size_t index);

    std::vector<FileEntry> history_; // oldest first; never empty
    std::size_t historyIndex_ = 0;
    SortingMode sortingMode_ = SortingMode::FILE_NAME_ASCENDING;
    UniqueStringCollection whitelistedExtensions_;
    UniqueStringCollection blacklistedExtensions_;
};

} // namespace quillane::framework
