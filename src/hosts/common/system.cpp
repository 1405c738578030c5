#include "hosts/common/system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/runtime/errors.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

std::string executableFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

void surviveFailedWrites() {
    for (const int number : {SIGXFSZ, SIGPIPE}) std::signal(number, SIG_IGN);
}

Bytes readDataFile(const std::string& folder, std::string_view name) {
    constexpr std::size_t MAX_SIZE = 64 << 20;
    return readFile(concat(folder, "/", name), MAX_SIZE);
}

namespace {

/// Each noted folder is followed by a NUL, which no name of a folder holds. A kill can leave the last one unended.
std::string readNotes(const std::string& notes) {
    constexpr std::size_t MAX_SIZE = 1 << 20;
    try {
        return std::string(asText(readFile(notes, MAX_SIZE)));
    } catch (const IoError&) {
        return {};
    }
}

/// Appends the folder of the file, unless it is noted already, in one write: two programs may append at once.
void noteFolderOf(const std::string& path, const std::string& notes) {
    std::error_code error;
    const std::string folder = std::filesystem::weakly_canonical(path, error).parent_path().string(); // through links
    if (error) throw IoError(concat("Cannot find the folder of ", path, ": ", error.message()));
    const std::string noted = readNotes(notes);
    const std::string entry = folder + '\0';
    if (noted.starts_with(entry) || noted.find('\0' + entry) != std::string::npos) return;
    // An entry that a kill has cut short is ended first, and then names no folder.
    const std::string appended = noted.empty() || noted.ends_with('\0') ? entry : '\0' + entry;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(notes).parent_path(), ignored);
    const int file = ::open(notes.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    const bool isNoted =
        file >= 0 && ::write(file, appended.data(), appended.size()) == std::ssize(appended) && ::fsync(file) == 0;
    const int reason = errno;
    if (file >= 0) ::close(file);
    if (!isNoted) throw IoError(concat("Cannot note the folder ", folder, " in ", notes, ": ", std::strerror(reason)));
}

} // namespace

Outcome saveChosenFile(const std::string& path, ByteView contents, const std::optional<std::string>& notes,
                       IDevice& device) {
    try {
        if (notes) noteFolderOf(path, *notes);
    } catch (const IoError& error) {
        device.log(error.what()); // and the file is written all the same
    }
    try {
        writeFileAtomically(path, contents, IfUnsynced::PUT_BACK_OLD);
        return Outcome::DONE;
    } catch (const IoError& error) {
        device.log(error.what());
        return Outcome::FAILED;
    }
}

void removeUnfinishedExports(const std::string& notes) {
    const std::string noted = readNotes(notes);
    for (std::size_t start = 0, end; (end = noted.find('\0', start)) != std::string::npos; start = end + 1) {
        const std::string folder = noted.substr(start, end - start);
        // Every folder is noted whole, so another entry was not written by the program, and would be taken from
        // wherever it is started.
        if (folder.starts_with('/')) removeUnfinishedWrites(folder);
    }
}

OpenedFile openChosenFile(const std::string& path, std::size_t maxSize, IDevice& device) {
    try {
        return {Outcome::DONE, std::string(FileEntry(path).name()), readFile(path, maxSize)};
    } catch (const IoError& error) {
        device.log(error.what());
        return {Outcome::FAILED};
    }
}

double systemTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void printLogLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace quillane::hosts
