#include "hosts/common/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_BLOCK_SIZE = std::size_t{1} << 30;

/// Whatever cannot be looked at is there. A link that leads nowhere is not: a write makes what it leads to.
bool isAbsent(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

/// A write puts a new file in place, and so changes it.
std::optional<FileStorage::FileIdentity> identityOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileStorage::FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                                     status.st_mtim.tv_nsec};
}

} // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file size then fails the write, like a full disk, and kills nothing
    removeUnfinishedWrites(folder_);
}

std::optional<Bytes> FileStorage::read(std::string_view name) {
    if (isAbsent(pathOf(name))) return std::nullopt;
    return readFile(pathOf(name), MAX_BLOCK_SIZE);
}

std::optional<bool> FileStorage::write(std::string_view name, Rewrite rewrite, std::function<void(bool)>) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    // Every program of this storage takes the folder's lock to write, and a kill lets go of it.
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool hasWorked = ::flock(folder, LOCK_EX) == 0 && [&] {
        try {
            const std::optional<FileIdentity> now = identityOf(pathOf(name));
            const bool isOwnWrite = lastWritten_ && lastWritten_->first == name && now == lastWritten_->second;
            const std::optional<Bytes> block = rewrite(isOwnWrite ? Stored{std::nullopt, true} : Stored{read(name)});
            lastWritten_.reset();
            if (!block || block->size() > MAX_BLOCK_SIZE) return false; // it could not be read back
            writeFileAtomically(pathOf(name), *block);
            if (const auto written = identityOf(pathOf(name))) lastWritten_.emplace(name, *written);
            return true;
        } catch (const IoError&) {
            return false;
        }
    }();
    ::close(folder);
    return hasWorked;
}

std::optional<std::string> FileStorage::setAside(std::string_view name) {
    for (int number = 1;; ++number) {
        const std::string newName = concat(name, ".unreadable-", number);
        std::error_code error;
        if (fs::exists(fs::symlink_status(pathOf(newName), error))) continue;
        fs::rename(pathOf(name), pathOf(newName), error);
        return error ? std::nullopt : std::optional(newName);
    }
}

std::string FileStorage::pathOf(std::string_view name) const {
    return (fs::path(folder_) / name).string();
}

} // namespace quillane::hosts
