// Takes a command apart from left to right. Whatever is not as asked for throws an ArgumentError.
#pragma once

#include <string_view>

namespace quillane::script {

class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    /// Empty at the end of the line.
    std::string_view next();
    /// Takes the next words if they are these, and tells whether they were.
    bool take(std::string_view phrase);

    /// Finite.
    double number();
    int integer();
    /// An integer that is not negative.
    int count();
    /// All that follows the next blank, as it stands; not empty.
    std::string_view rest();
    /// There must be nothing left.
    void end();

private:
    std::string_view rest_;
};

} // namespace quillane::script
