// Chance for tests. A seed gives the same sequence with every compiler and library, so that a failure can be repeated.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace quillane {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 to `limit` - 1.
    int below(std::size_t limit) { return static_cast<int>(next() % limit); }
    /// Both included.
    int between(int min, int max) { return min + below(max - min + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class List>
    auto& among(List& list) {
        return list[below(std::size(list))];
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

/// A number from the environment, by which scripts/soak turns the short form of a check into the long one.
inline int soakSetting(const char* name, int shortForm) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : shortForm;
}

} // namespace quillane
