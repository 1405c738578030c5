// Texts without repeats, in the order in which they were first added. Case counts.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quillane::framework {

// Keeps its texts in a vector and searches it from the front before each add, which preserves the
// order but makes the cost grow with the size. Callers that want case ignored must fold the texts
// themselves, both when adding and when asking.
class UniqueStringCollection {
public:
    void clear() { texts_.clear(); }

    void add(std::string_view text) {
        if (!contains(text)) texts_.emplace_back(text);
    }

    void addMultiple(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) add(text);
    }

    // Erases one text at most, since add lets no repeat in; an unknown text changes nothing.
    void remove(std::string_view text) { std::erase(texts_, text); }
    bool contains(std::string_view text) const { return std::find(texts_.begin(), texts_.end(), text) != texts_.end(); }
    std::vector<std::string> getAll() const { return texts_; }
    UniqueStringCollection clone() const { return *this; }
    int size() const { return static_cast<int>(texts_.size()); }

private:
    std::vector<std::string> texts_;
};

} // namespace quillane::framework
