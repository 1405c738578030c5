// Stands between the program and the system calls that write a file, which the linker sends here with --wrap.
#pragma once

#include <functional>
#include <string_view>

namespace quillane {

enum class CallFate { PROCEED, FAIL, INTERRUPT, WRITE_HALF };

/// While it is set, it decides what becomes of each open, read, write, fsync, close, rename and link.
extern std::function<CallFate(std::string_view call)> onSystemCall;

} // namespace quillane
