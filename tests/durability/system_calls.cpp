/*
 * Puts a decision in front of the file calls: each wrapper asks onSystemCall by name what is to
 * happen, then either sets errno and returns -1 or passes the call on to the real function. With
 * no handler set, calls go straight through. INTERRUPT and WRITE_HALF have a meaning for write
 * alone; the other wrappers treat them as PROCEED.
 */
#include "durability/system_calls.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdarg>

namespace quillane {

std::function<CallFate(std::string_view)> onSystemCall;

namespace {

CallFate fateOf(std::string_view call) {
    return onSystemCall ? onSystemCall(call) : CallFate::PROCEED;
}

int failWith(int error) {
    errno = error;
    return -1;
}

} // namespace

extern "C" {

// With --wrap the linker binds these names to the original functions, so calling them does not
// come back to the wrappers.
int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* data, size_t size);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);
int __real_link(const char* from, const char* to);
ssize_t __real_read(int file, void* data, size_t size);
ssize_t __real_pread(int file, void* data, size_t size, off_t at);
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // A mode is passed only with these flags, and reading an argument that is not there is
    // undefined. O_TMPFILE consists of several bits, among them O_DIRECTORY, so all of them are
    // compared; otherwise opening a folder would seem to bring a mode.
    const mode_t mode = flags & O_CREAT || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return fateOf("open") == CallFate::FAIL ? failWith(EMFILE) : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* data, size_t size) {
    switch (fateOf("write")) {
        case CallFate::FAIL: return failWith(ENOSPC);
        case CallFate::INTERRUPT: return failWith(EINTR);
        // Reports the smaller count as a success, so the caller has to go on with the rest.
        case CallFate::WRITE_HALF: return __real_write(file, data, size / 2);
        default: return __real_write(file, data, size);
    }
}

int __wrap_fsync(int file) {
    return fateOf("fsync") == CallFate::FAIL ? failWith(EIO) : __real_fsync(file);
}

/// The descriptor is gone even if it fails.
int __wrap_close(int file) {
    const CallFate fate = fateOf("close");
    // Closes for real before failing, so that a test of failing closes leaks no descriptors.
    const int result = __real_close(file);
    return fate == CallFate::FAIL ? failWith(EIO) : result;
}

int __wrap_rename(const char* from, const char* to) {
    return fateOf("rename") == CallFate::FAIL ? failWith(EACCES) : __real_rename(from, to);
}

/// As a disk does that fails to give what it holds.
ssize_t __wrap_read(int file, void* data, size_t size) {
    return fateOf("read") == CallFate::FAIL ? failWith(EIO) : __real_read(file, data, size);
}

ssize_t __wrap_pread(int file, void* data, size_t size, off_t at) {
    // Asked about as "read", so read and pread share one count in a handler.
    return fateOf("read") == CallFate::FAIL ? failWith(EIO) : __real_pread(file, data, size, at);
}

/// A rename too.
int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    return fateOf("rename") == CallFate::FAIL ? failWith(EACCES)
                                              : __real_renameat2(fromFolder, from, toFolder, to, flags);
}

/// As in a folder that allows no links.
int __wrap_link(const char* from, const char* to) {
    return fateOf("link") == CallFate::FAIL ? failWith(EPERM) : __real_link(from, to);
}

} // extern "C"

} // namespace quillane
