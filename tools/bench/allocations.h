// Counts the uses of `new`, by replacing the global operator in the program that it is linked into.
#pragma once

namespace quillane::bench {

/// By the calling thread, since it began.
long allocationCount();

} // namespace quillane::bench
