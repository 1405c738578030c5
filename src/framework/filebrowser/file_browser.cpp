/*
 * Keeps the visited folders in a list with an index into it, and reads the folder at that index
 * from the disk whenever a listing is asked for. Moves go through moveInHistory, which sets the
 * index and then sends DIRECTORY_CHANGED. Both forms of search end in one walk that filters the
 * entries by extension and by name and hands them to sorted, which orders them by the current
 * mode.
 */
#include "framework/filebrowser/file_browser.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::framework {

namespace {

// Taken off a folder's key: the folder "apps" gets 97 - 1000 = -903 and so comes before the file
// "apps.txt" at 97.
constexpr double FOLDER_HEAD_START = 1000; // in character codes

/// The entry itself if it is a folder, and otherwise the nearest folder above it.
FileEntry nearestFolder(FileEntry entry) {
    while (!entry.isFolder() && entry.parent()) entry = *entry.parent();
    // May still be no folder, if the climb ended at an entry without a parent.
    return entry;
}

// An empty path asks for the default and logs nothing; any other path that is no folder is logged
// before the default is used.
FileEntry startingFolder(std::string_view path) {
    FileEntry folder(path);
    if (folder.isFolder()) return folder;
    if (!path.empty()) trace("Warning: ", path, " is not a valid directory path! Using default directory.");
    return nearestFolder(FileEntry(host().files.documentsFolder().value_or("/")));
}

/// The first 16-bit unit of the text in UTF-16.
double firstCode(std::string_view text) {
    // Four bytes hold the longest UTF-8 character, so the rest of the text need not be decoded.
    const char32_t first = decodeUtf8(text.substr(0, 4))[0];
    // A character above 0xFFFF counts as its high surrogate: 0x1F600 gives 0xD800 + (0xF600 >> 10)
    // = 0xD83D.
    return first < 0x10000 ? first : 0xD800 + ((first - 0x10000) >> 10);
}

// Dates are compared as they are, which leaves folders among the files. In the extension modes an
// entry without an extension goes by its name.
double keyOf(const FileEntry& entry, SortingMode mode) {
    if (mode == SortingMode::DATE_ASCENDING || mode == SortingMode::DATE_DESCENDING) return entry.modificationTime();
    const bool byExtension = mode == SortingMode::EXTENSION_ASCENDING || mode == SortingMode::EXTENSION_DESCENDING;
    const std::string_view text = byExtension && !entry.extension().empty() ? entry.extension() : entry.name();
    return firstCode(toLower(text)) - (entry.isFolder() ? FOLDER_HEAD_START : 0);
}

FileBrowser::Listing sorted(FileBrowser::Listing entries, SortingMode mode) {
    // Worked out once for each entry, not at every comparison. The path settles names that differ only in case.
    std::vector<std::tuple<double, std::string, std::string_view, FileEntry*>> keys;
    // The keys hold pointers to the entries, so the vector must not grow, and no entry may be
    // moved out, until the order is settled.
    for (FileEntry& entry : entries) {
        keys.emplace_back(keyOf(entry, mode), toLower(entry.name()), entry.nativePath(), &entry);
    }
    std::sort(keys.begin(), keys.end());
    if (!isAscending(mode)) std::reverse(keys.begin(), keys.end());

    FileBrowser::Listing listing;
    for (const auto& key : keys) listing.push_back(std::move(*std::get<FileEntry*>(key)));
    return listing;
}

} // namespace

FileBrowser::FileBrowser(std::string_view startingPath) : history_{startingFolder(startingPath)} {}

FileBrowser::Listing FileBrowser::search(std::string_view pattern, bool recursive, bool exactMatch,
                                         bool matchCase) const {
    const auto fold = [matchCase](std::string_view text) { return matchCase ? std::string(text) : toLower(text); };
    const std::string wanted = fold(pattern);
    const auto matches = [&](std::string_view name) {
        if (wanted.empty()) return true;
        return exactMatch ? fold(name) == wanted : fold(name).find(wanted) != std::string::npos;
    };
    return search(matches, recursive);
}

FileBrowser::Listing FileBrowser::search(const std::function<bool(std::string_view)>& matches, bool recursive) const {
    Listing found;
    // A stack of folders still to be read, in place of recursion. The order of the walk does not
    // matter, as the result is sorted.
    for (Listing folders{currentDirectory()}; !folders.empty();) {
        Listing entries = folders.back().listing();
        folders.pop_back();
        for (FileEntry& entry : entries) {
            // A link may lead in a circle.
            if (recursive && entry.isFolder() && !entry.isLink()) folders.push_back(entry);
            // Comes after the copy onto the stack, because it moves the entry away. A folder is
            // entered even if its own name does not match.
            if (isListed(entry) && matches(entry.name())) found.push_back(std::move(entry));
        }
    }
    return sorted(std::move(found), sortingMode_);
}

bool FileBrowser::isListed(const FileEntry& entry) const {
    if (entry.isFolder()) return true;
    const std::string extension = toLower(entry.extension());
    const auto isOn = [&](const UniqueStringCollection& list) {
        // A file without an extension is on no list, so any white list hides it.
        return !extension.empty() && list.contains(extension);
    };
    return !isOn(blacklistedExtensions_) && (whitelistedExtensions_.size() == 0 || isOn(whitelistedExtensions_));
}

FileBrowser::Listing FileBrowser::back() {
    if (isBackAvailable()) moveInHistory(historyIndex_ - 1);
    return getDirectoryListing();
}

FileBrowser::Listing FileBrowser::forward() {
    if (isForwardAvailable()) moveInHistory(historyIndex_ + 1);
    return getDirectoryListing();
}

FileBrowser::Listing FileBrowser::up() {
    // Past folders that have been removed meanwhile, so that Up is always a way out.
    if (const auto parent = currentDirectory().parent()) setCurrentDirectory(nearestFolder(*parent));
    return getDirectoryListing();
}

void FileBrowser::setCurrentDirectory(FileEntry folder) {
    if (!folder.isFolder()) {
        throw IllegalOperationError(concat("Error: ", folder.nativePath(), " does not point to a folder!"));
    }
    // From A, B, C with the index at 0, a move to D leaves A, D and the index at 1. The index
    // moves last, when the new folder is in place for the listeners.
    history_.resize(historyIndex_ + 1);
    history_.push_back(std::move(folder));
    moveInHistory(historyIndex_ + 1);
}

void FileBrowser::moveInHistory(std::size_t index) {
    historyIndex_ = index;
    dispatch(DIRECTORY_CHANGED);
}

void FileBrowser::setSortingMode(SortingMode mode) {
    sortingMode_ = mode;
    dispatch(DIRECTORY_CHANGED);
}

void FileBrowser::addExtensionToWhitelist(std::string_view extension) {
    whitelistedExtensions_.add(toLower(extension));
}

void FileBrowser::addExtensionsToWhitelist(std::vector<std::string>& extensions) {
    for (std::string& extension : extensions) extension = toLower(extension);
    whitelistedExtensions_.addMultiple(extensions);
}

// Works on its own copy, so the caller's list keeps its case.
void FileBrowser::setWhitelistedExtensions(std::vector<std::string> extensions) {
    clearExtensionWhitelist();
    addExtensionsToWhitelist(extensions);
}

} // namespace quillane::framework
