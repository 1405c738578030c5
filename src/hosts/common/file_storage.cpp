#include "hosts/common/file_storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_BLOCK_SIZE = std::size_t{1} << 30;
/// Longer than another window takes to write a store of long replays, and short enough not to seem a hang.
constexpr std::chrono::milliseconds LOCK_WAIT{1000};
constexpr std::chrono::milliseconds LOCK_POLL{5};
constexpr std::chrono::milliseconds LOCK_TRY{0}; // once, without waiting

/// Whatever cannot be looked at is there. A link that leads nowhere is not: a write makes what it leads to.
bool isAbsent(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() == fs::file_type::not_found;
}

/// Reads the file only as far as it is asked to. What stands in the place of a block and is no file cannot be one.
class FoundFile final : public IStorage::Found {
public:
    explicit FoundFile(std::string path) : path_(std::move(path)) {}

    Bytes last(std::size_t count) const override {
        if (!isFile()) return {};
        const int file = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        Bytes end;
        const bool isRead = file >= 0 && ::fstat(file, &status) == 0 && [&] {
            end.resize(std::min<std::uint64_t>(count, status.st_size));
            return ::pread(file, end.data(), end.size(), status.st_size - end.size()) ==
                   static_cast<ssize_t>(end.size());
        }();
        const int error = errno;
        if (file >= 0) ::close(file);
        if (!isRead) throwReadError(path_, error);
        return end;
    }

    Bytes all() const override { return isFile() ? readFile(path_, MAX_BLOCK_SIZE) : Bytes(); }

private:
    bool isFile() const {
        std::error_code ignored;
        return fs::status(path_, ignored).type() == fs::file_type::regular;
    }

    std::string path_;
};

/// Gives what is at the path the first name of its own for an unreadable copy that is not in use, and tells that
/// path. Neither replaces a name that is in use, not even another program's.
std::optional<std::string> setAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string newPath = concat(path, ".unreadable-", number);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) == 0) return newPath;
        if (errno == EINVAL || errno == ENOSYS) { // a file system that cannot rename so
            if (::link(path.c_str(), newPath.c_str()) == 0) {
                return ::unlink(path.c_str()) == 0 ? std::optional(std::move(newPath)) : std::nullopt;
            }
        }
        if (errno != EEXIST) return std::nullopt;
    }
}

/// The file of a lock, made if need be, or -1 with errno set. What is no regular file cannot be one, and a link is
/// not followed: one that leads nowhere would have the file made wherever it leads.
int openLockFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : S_ISLNK(status.st_mode) ? ELOOP : ENXIO;
        return -1;
    }
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) { // put there meanwhile
        ::close(file);
        errno = ENXIO;
        return -1;
    }
    return file;
}

/// Waits for a lock of the whole file until then. False if it is not to be had, or taken away.
bool waitForLock(int file, std::chrono::steady_clock::time_point giveUp, bool isWhole) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while ((isWhole ? ::fcntl(file, F_OFD_SETLK, &whole) : ::flock(file, LOCK_EX | LOCK_NB)) != 0) {
        // Where the file system has no locks at all, one window at a time is still safe.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EACCES && errno != EINTR) return true;
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(LOCK_POLL);
    }
    return true;
}

/// Closes its file when it goes.
class Lock {
public:
    /// A lock of the whole file, which goes with this one open file and with the process, waited for that long at
    /// most. Anything in the file's place that cannot be one is set aside first, as a block that cannot be read is,
    /// so that saving goes on.
    Lock(const std::string& path, const std::string& folder, std::chrono::milliseconds wait)
        : file_(openLockFile(path)) {
        const auto giveUp = std::chrono::steady_clock::now() + wait;
        if (file_ < 0 && !isShortage(errno)) file_ = openSettingAside(path, folder, giveUp);
        if (file_ >= 0 && !waitForLock(file_, giveUp, true)) {
            ::close(std::exchange(file_, -1));
            isKeptElsewhere_ = true;
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() {
        if (file_ >= 0) ::close(file_);
    }

    bool isHeld() const { return file_ >= 0; }
    /// Whether another program kept it for all the wait.
    bool isKeptElsewhere() const { return isKeptElsewhere_; }

private:
    /// While the folder is locked, so that of two programs that find it at once only one sets it aside, and neither
    /// sets aside the file that the other has made meanwhile.
    static int openSettingAside(const std::string& path, const std::string& folder,
                                std::chrono::steady_clock::time_point giveUp) {
        const int guard = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (guard < 0) return -1;
        int file = -1;
        if (waitForLock(guard, giveUp, false)) {
            file = openLockFile(path);
            if (file < 0 && !isShortage(errno) && setAsidePath(path)) file = openLockFile(path);
        }
        ::close(guard);
        return file;
    }

    int file_;
    bool isKeptElsewhere_ = false;
};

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
    // A program that has kept the lock for all of a wait is likely to keep it for long, as a window that hangs does:
    // so until a write has had it again none waits, and this program freezes once rather than at every change.
    const Lock lock(pathOf(concat(name, ".lock")), folder_, isLockKeptElsewhere_ ? LOCK_TRY : LOCK_WAIT);
    isLockKeptElsewhere_ = lock.isKeptElsewhere();
    if (!lock.isHeld()) return false;
    try {
        const FoundFile found(pathOf(name));
        const std::optional<Rewritten> rewritten = rewrite(isAbsent(pathOf(name)) ? nullptr : &found);
        if (!rewritten || rewritten->bytes.size() > MAX_BLOCK_SIZE) return false; // it could not be read back
        if (rewritten->setsAside) {
            const std::optional<std::string> keptAt = setAside(name);
            if (!keptAt) return false;
            if (rewritten->onSetAside) rewritten->onSetAside(keptAt);
        }
        writeFileAtomically(pathOf(name), rewritten->bytes);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

/// Under the lock, so the block is the one that the write has read.
std::optional<std::string> FileStorage::setAside(std::string_view name) {
    return setAsidePath(pathOf(name));
}

std::string FileStorage::pathOf(std::string_view name) const {
    return (fs::path(folder_) / name).string();
}

} // namespace quillane::hosts
