// What the desktop host and the headless one do alike with the operating system.
#pragma once

#include <optional>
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

/// What follows the choice of a path in a file dialog. A failure is logged.
///
/// A file is written whole or not at all, and one that fails, however late, is left as it was. A kill can leave a
/// hidden copy beside it, in a folder that nothing else leads back to; so the folder is first noted in `notes`, if
/// there are any, for removeUnfinishedExports.
Outcome saveChosenFile(const std::string& path, ByteView contents, const std::optional<std::string>& notes,
                       IDevice& device);
OpenedFile openChosenFile(const std::string& path, std::size_t maxSize, IDevice& device);

/// Removes what killed writes have left in the folders that saveChosenFile has noted in `notes`. For the start of a
/// program.
void removeUnfinishedExports(const std::string& notes);

/// Milliseconds since 1970.
double systemTime();

/// To standard error.
void printLogLine(std::string_view line);

} // namespace quillane::hosts
