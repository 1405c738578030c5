#include "platform/runtime/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UNFINISHED_PREFIX = ".quillane-unfinished-";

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

} // namespace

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
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) fail("read", path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) fail("read", path, "Not a regular file");
    if (static_cast<std::uint64_t>(status.st_size) > maxSize) fail("read", path, "File too large");

    Bytes contents(status.st_size);
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t count = ::read(file.get(), contents.data() + done, contents.size() - done);
        if (count < 0 && errno != EINTR) fail("read", path, std::strerror(errno));
        if (count == 0) contents.resize(done);
        if (count > 0) done += count;
    }
    return contents;
}

void writeFileAtomically(const std::string& path, ByteView contents) {
    if (path.find('\0') != std::string::npos) fail("write", path, "Invalid name");
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // Not named after the file, whose name may already be as long as a name can be.
    const std::string temporary = concat(folder, UNFINISHED_PREFIX, ::getpid());
    ::unlink(temporary.c_str());

    const Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.isOpen() || !writeAll(file, contents) || ::fsync(file.get()) != 0 ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("write", path, std::strerror(error));
    }

    // Makes the rename outlast a power cut. The file is in place by now, so a refusal here is no failure.
    const Descriptor parent(::open(concat(folder, ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.isOpen()) ::fsync(parent.get());
}

void removeUnfinishedWrites(const std::string& folder) {
    for (const FileEntry& entry : FileEntry(folder).listing()) {
        if (entry.name().starts_with(UNFINISHED_PREFIX)) ::unlink(entry.nativePath().c_str());
    }
}

} // namespace quillane::inline runtime
