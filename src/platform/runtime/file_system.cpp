#include "platform/runtime/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UNFINISHED_PREFIX = ".quillane-unfinished-", KEPT_SUFFIX = "-kept";

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    int get() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

private:
    int number_;
};

[[noreturn]] void fail(std::string_view verb, const std::string& path, std::string_view reason) {
    throw IoError(concat("Cannot ", verb, " ", path, ": ", reason));
}

bool writeAll(const Descriptor& file, ByteView contents) {
    while (!contents.empty()) {
        const ssize_t count = ::write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) contents = contents.subspan(count);
    }
    return true;
}

/// The prefix, a process number, and the suffix of a kept file or nothing, as writeFileAtomically names them.
bool isUnfinishedWrite(std::string_view name) {
    if (!name.starts_with(UNFINISHED_PREFIX)) return false;
    name.remove_prefix(UNFINISHED_PREFIX.size());
    if (name.ends_with(KEPT_SUFFIX)) name.remove_suffix(KEPT_SUFFIX.size());
    return !name.empty() && name.size() <= 10 && name.front() != '0' &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool canLinkUnnamedFiles() {
    static const bool canLink = ::access("/proc/self/fd", X_OK) == 0;
    return canLink;
}

/// Where a file is to be written: a link is written through, and so keeps its place.
std::string throughLinks(const std::string& given) {
    constexpr int MAX_LINKS = 40; // as the system allows in a path
    fs::path path = given;
    for (int count = 0; count < MAX_LINKS; ++count) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path.string();
        const fs::path target = fs::read_symlink(path, error);
        if (error) fail("write", given, error.message());
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    fail("write", given, std::strerror(ELOOP));
}

/// Makes a rename outlast a power cut. A system that cannot sync a folder has nothing to sync.
void syncFolder(const std::string& folder, const std::string& given) {
    const Descriptor parent(::open(concat(folder, ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isOpen() || (::fsync(parent.get()) != 0 && errno != EINVAL)) {
        fail("sync the folder of", given, std::strerror(errno));
    }
}

/// Gives what the path holds a second name, `kept`, so that it can be put back: a link, or a copy where the folder
/// allows none. Locks it as a file that is being written, so that no other program takes it for a leftover; one that
/// the user's other programs hold locked is as safe. False, with errno set, if that cannot be done; nothing is kept of
/// a path that holds nothing, and `kept` is then empty.
bool keep(const std::string& path, std::string& kept, std::optional<Descriptor>& lock) {
    ::unlink(kept.c_str());
    if (::link(path.c_str(), kept.c_str()) != 0) {
        std::error_code error(errno, std::generic_category());
        if (error == std::errc::operation_not_permitted || error == std::errc::operation_not_supported ||
            error == std::errc::too_many_links) {
            fs::copy_file(path, kept, error);
        }
        if (error == std::errc::no_such_file_or_directory) {
            kept.clear();
            return true;
        }
        if (error) {
            errno = error.value();
            return false;
        }
    }
    lock.emplace(::open(kept.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (lock->isOpen()) ::flock(lock->get(), LOCK_EX | LOCK_NB);
    return true;
}

} // namespace

bool isShortage(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM;
}

void throwReadError(const std::string& path, int error) {
    if (isShortage(error)) throw ShortageError(concat("Cannot read ", path, ": ", std::strerror(error)));
    fail("read", path, std::strerror(error));
}

FileEntry::FileEntry(std::string_view path) {
    if (path.empty()) return;
    std::error_code ignored;
    path_ = fs::absolute(path, ignored).lexically_normal().string();
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    readStatus();
}

void FileEntry::readStatus() {
    struct stat status {};
    if (path_.find('\0') != std::string::npos || ::lstat(path_.c_str(), &status) != 0) return;
    isLink_ = S_ISLNK(status.st_mode);
    exists_ = !isLink_ || ::stat(path_.c_str(), &status) == 0; // a dangling link keeps its own date
    isFolder_ = S_ISDIR(status.st_mode);
    modificationTime_ = status.st_mtim.tv_sec * 1000.0 + status.st_mtim.tv_nsec / 1'000'000;
}

std::string_view FileEntry::name() const {
    return std::string_view(path_).substr(path_.rfind('/') + 1);
}

std::string_view FileEntry::extension() const {
    const std::size_t dot = name().rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name().substr(dot + 1);
}

std::optional<FileEntry> FileEntry::parent() const {
    if (name().empty()) return std::nullopt;
    return FileEntry(std::string_view(path_).substr(0, path_.size() - name().size()));
}

std::vector<FileEntry> FileEntry::listing() const {
    std::vector<FileEntry> entries;
    std::error_code error;
    for (fs::directory_iterator next(path_, error), end; !error && next != end; next.increment(error)) {
        FileEntry& entry = entries.emplace_back();
        entry.path_ = next->path().string();
        entry.readStatus();
    }
    return entries;
}

Bytes readFile(const std::string& path, std::size_t maxSize) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) throwReadError(path, errno);
    if (!S_ISREG(status.st_mode)) fail("read", path, "Not a regular file");
    if (static_cast<std::uint64_t>(status.st_size) > maxSize) fail("read", path, "File too large");

    Bytes contents(status.st_size);
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t count = ::read(file.get(), contents.data() + done, contents.size() - done);
        if (count < 0 && errno != EINTR) throwReadError(path, errno);
        if (count == 0) contents.resize(done);
        if (count > 0) done += count;
    }
    return contents;
}

void writeFileAtomically(const std::string& given, ByteView contents, IfUnsynced ifUnsynced) {
    if (given.find('\0') != std::string::npos) fail("write", given, "Invalid name");
    const std::string path = throughLinks(given);
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    removeUnfinishedWrites(folder.empty() ? "." : folder);

    // Unnamed until it is whole, so that a kill leaves nothing behind. Where the system cannot do that it is named, and
    // locked while it is being written so that no other program takes it for a leftover.
    std::string temporary;
    int opened = canLinkUnnamedFiles()
                     ? ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                     : -1;
    if (opened < 0 && (!canLinkUnnamedFiles() || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        temporary = concat(folder, UNFINISHED_PREFIX, ::getpid());
        ::unlink(temporary.c_str());
        opened = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    const Descriptor file(opened);
    const auto failWithErrno = [&](std::initializer_list<const std::string*> unfinished) {
        const int error = errno;
        for (const std::string* name : unfinished) {
            if (!name->empty()) ::unlink(name->c_str());
        }
        fail("write", given, std::strerror(error));
    };
    if (!file.isOpen() || ::flock(file.get(), LOCK_EX) != 0 || !writeAll(file, contents) || ::fsync(file.get()) != 0) {
        failWithErrno({&temporary});
    }

    // What the path held, under another name until the new contents are sure to stay; empty if it held nothing.
    std::string kept;
    const auto syncOrPutBack = [&] {
        try {
            syncFolder(folder, given);
        } catch (const IoError&) {
            if (ifUnsynced == IfUnsynced::PUT_BACK_OLD) {
                kept.empty() ? ::unlink(path.c_str()) : std::rename(kept.c_str(), path.c_str());
            }
            throw;
        }
        if (!kept.empty()) ::unlink(kept.c_str());
    };

    if (temporary.empty()) {
        const std::string unnamed = concat("/proc/self/fd/", file.get());
        // A file that is not there yet is linked into place; one that is, is replaced by way of a name of its own.
        if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return syncOrPutBack();
        if (errno != EEXIST) failWithErrno({});
        temporary = concat(folder, UNFINISHED_PREFIX, ::getpid());
        ::unlink(temporary.c_str());
        if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) failWithErrno({});
    }
    std::optional<Descriptor> keptLock;
    if (ifUnsynced == IfUnsynced::PUT_BACK_OLD) {
        kept = concat(temporary, KEPT_SUFFIX);
        if (!keep(path, kept, keptLock)) failWithErrno({&temporary});
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) failWithErrno({&temporary, &kept});
    syncOrPutBack();
}

void removeUnfinishedWrites(const std::string& folder) {
    for (const FileEntry& entry : FileEntry(folder).listing()) {
        if (!isUnfinishedWrite(entry.name())) continue;
        const char* path = entry.nativePath().c_str();
        struct stat named {
        }, opened{};
        // Nothing but a file is opened, since opening a device may change it.
        if (::lstat(path, &named) != 0 || !S_ISREG(named.st_mode)) continue;
        const Descriptor file(::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct flock anyLock {};
        anyLock.l_type = F_WRLCK;
        // Another program may hold a record lock of it, and a writer that is alive holds this lock. One that has
        // finished has moved the name on to another file.
        if (file.isOpen() && ::fcntl(file.get(), F_OFD_GETLK, &anyLock) == 0 && anyLock.l_type == F_UNLCK &&
            ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(file.get(), &opened) == 0 &&
            S_ISREG(opened.st_mode) && ::lstat(path, &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev) {
            ::unlink(path);
        }
    }
}

} // namespace quillane::inline runtime
