// The size class and the shape of the screen, by which the mobile edition scales its controls.
#pragma once

#include <string_view>

namespace quillane::shared {

enum class ScreenSize { SMALL, MEDIUM, LARGE };

constexpr std::string_view toString(ScreenSize size) {
    return size == ScreenSize::SMALL ? "small" : size == ScreenSize::MEDIUM ? "medium" : "large";
}

struct Device final {
    Device() = delete;

    /// Whether the window is about as square as 4:3, or more so.
    static bool isIpadAspectRatio();

    /// By the diagonal: LARGE above 8.5 inches, MEDIUM from 6.
    static ScreenSize getScreenSize();
};

} // namespace quillane::shared
