// The kinds of error that the program throws.
#pragma once

#include <stdexcept>

namespace quillane::inline runtime {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A bad value.
struct ArgumentError : Error {
    using Error::Error;
};

/// An index or a value outside its range.
struct RangeError : Error {
    using Error::Error;
};

/// An operation in the wrong state.
struct IllegalOperationError : Error {
    using Error::Error;
};

/// A call of a method that a subclass should have replaced.
struct AbstractMethodError : Error {
    AbstractMethodError() : Error("Error: This method must be implemented by a subclass") {}
};

/// A file that cannot be read or written.
struct IoError : Error {
    using Error::Error;
};

/// A file that the program lacks the means to read or write now, such as a free descriptor or memory: which tells
/// nothing of the file itself.
struct ShortageError : IoError {
    using IoError::IoError;
};

/// Input that is not well formed.
struct FormatError : Error {
    using Error::Error;
};

} // namespace quillane::inline runtime
