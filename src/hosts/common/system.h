// What the desktop host and the headless one do alike with the operating system.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/host.h"

namespace quillane::hosts {

/// The folder of the running program, where its data files lie.
std::string executableFolder();

/// A write beyond the limit on a file's size, or to a closed pipe, then fails instead of ending the process.
void surviveFailedWrites();

/// A data file of the program. Throws an IoError that names the file and the reason.
Bytes readDataFile(const std::string& folder, std::string_view name);

/// What follows the choice of a path in a file dialog. A failure is logged, and one that fails, however late, leaves
/// the file as it was.
Outcome saveChosenFile(const std::string& path, ByteView contents, IDevice& device);
OpenedFile openChosenFile(const std::string& path, std::size_t maxSize, IDevice& device);

/// Milliseconds since 1970.
double systemTime();

/// To standard error.
void printLogLine(std::string_view line);

} // namespace quillane::hosts
