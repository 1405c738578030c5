// The names of replays and of their files. A name that came from a file may be any bytes, and megabytes long.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillane::app {

constexpr int MAX_REPLAY_NAME_LENGTH = 20; // of one that the learner types
constexpr std::string_view REPLAY_FILE_EXTENSION = "qlx";
constexpr std::string_view DEFAULT_FILE_NAME_BASE = "Brevantis Parking Replay ";

/// As it can be shown: valid, on one line, and ended with an ellipsis if it is far longer than a typed one.
std::string shownName(const std::optional<std::string>& name);

/// One plain file name, legal on any system, neither hidden nor like an option. A replay without a name is named after
/// the moment, given in milliseconds since 1970.
std::string exportFileName(const std::optional<std::string>& name, double now);

/// For an imported replay that has no name of its own.
std::string nameFromFileName(std::string_view fileName);

} // namespace quillane::app
