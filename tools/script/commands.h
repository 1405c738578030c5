// The commands of the script tool.
#pragma once

#include <string>
#include <string_view>

#include "hosts/headless/driver.h"
#include "hosts/report/json.h"

namespace quillane::script {

/// Runs one line and answers with {}, a result or {"error": "..."}. A line that is not understood does nothing.
hosts::Json execute(hosts::Driver& driver, std::string_view line);

/// The form of every command, a line each.
std::string listCommands();

} // namespace quillane::script
