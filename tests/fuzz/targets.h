// What the fuzzers try their inputs on. A target's seeds, and the inputs that once broke it, are in
// tests/data/corpus/<name>/.
#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/bytes.h"

namespace quillane::app {

class FuzzTarget {
public:
    /// "import" takes a replay file, and "store" the store's block, whose checksum need not be right.
    static std::unique_ptr<FuzzTarget> named(std::string_view name);

    virtual ~FuzzTarget() = default;

    /// Tells whether the program took the input rather than refusing it. Throws an Error at a fault.
    virtual bool run(ByteView input) = 0;
};

} // namespace quillane::app
