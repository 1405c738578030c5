// Picks a skin, an icon or a text format by the state of a control.
//
//     look.skins = {.normal = dark, .down = light, .selected = light};
#pragma once

#include <initializer_list>
#include <optional>

namespace quillane::kit {

enum class State { UP, HOVER, DOWN, DISABLED, FOCUSED };

template <class T>
struct StateValueSelector {
    /// A state without a value of its own shows `normal`; a selected one shows `selected`, or failing that `normal`.
    const T& valueFor(State state, bool isSelected = false) const {
        const std::optional<T>* own = nullptr;
        switch (state) {
            case State::UP: break;
            case State::HOVER: own = isSelected ? &selectedHover : &hover; break;
            case State::DOWN: own = isSelected ? &selectedDown : &down; break;
            case State::DISABLED: own = isSelected ? &selectedDisabled : &disabled; break;
            case State::FOCUSED: own = isSelected ? nullptr : &focused; break;
        }
        if (own && *own) return **own;
        return isSelected && selected ? *selected : normal;
    }

    /// Replaces every value that it holds by `change(value)`, as to give all skins one size.
    template <class Change>
    void transform(Change change) {
        normal = change(normal);
        for (auto* value :
             {&hover, &down, &disabled, &focused, &selected, &selectedHover, &selectedDown, &selectedDisabled}) {
            if (*value) *value = change(**value);
        }
    }

    bool operator==(const StateValueSelector&) const = default;

    T normal{};
    std::optional<T> hover, down, disabled, focused;
    std::optional<T> selected, selectedHover, selectedDown, selectedDisabled;
};

} // namespace quillane::kit
