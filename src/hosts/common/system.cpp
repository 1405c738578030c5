#include "hosts/common/system.h"

#include <chrono>
#include <csignal>
#include <cstdio>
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

Outcome saveChosenFile(const std::string& path, ByteView contents, IDevice& device) {
    try {
        writeFileAtomically(path, contents, IfUnsynced::PUT_BACK_OLD);
        return Outcome::DONE;
    } catch (const IoError& error) {
        device.log(error.what());
        return Outcome::FAILED;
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
