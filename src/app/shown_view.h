// The screens, panels and lists that a fresh start comes back to, and the names by which a host keeps them for the next
// run. Those names are stored, as in the page's session storage, and read by builds to come: never change one.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace quillane::app {

enum class ShownView { SETUP, TRUCK_PANEL, LOT_PANEL, REPLAYS, TRACTOR_SETUP, INFORMATION };

inline constexpr std::pair<ShownView, std::string_view> SHOWN_VIEW_NAMES[] = {
    {ShownView::SETUP, "setup"},
    {ShownView::TRUCK_PANEL, "truck panel"},
    {ShownView::LOT_PANEL, "lot panel"},
    {ShownView::REPLAYS, "replays"},
    {ShownView::TRACTOR_SETUP, "tractor setup"},
    {ShownView::INFORMATION, "information"},
};

constexpr std::string_view toString(ShownView view) {
    for (const auto& [each, name] : SHOWN_VIEW_NAMES) {
        if (each == view) return name;
    }
    return {};
}

/// Nothing for a name that no view has, such as the empty one of a start at the splash screen.
constexpr std::optional<ShownView> shownViewNamed(std::string_view name) {
    for (const auto& [view, each] : SHOWN_VIEW_NAMES) {
        if (each == name) return view;
    }
    return std::nullopt;
}

} // namespace quillane::app
