// The named colours of the base theme.
#pragma once

#include "platform/display/color.h"

namespace quillane::shared {

// The colours are plain 0xRRGGBB values with no alpha: 0xAA0000 is red at AA with no green or
// blue. Where opacity matters it is a separate constant from 0 to 1. The theme's methods use these
// names unqualified, so renaming one means changing each style function that uses it.
struct Palette {
    static constexpr Color LIGHT_TEXT_COLOR = 0xFFFFFF;
    static constexpr Color MID_TEXT_COLOR = 0x777777;
    static constexpr Color DARK_TEXT_COLOR = 0x1A1816;
    static constexpr Color BLUE_TEXT_COLOR = 0x004EFF;
    static constexpr Color RED_TEXT_COLOR = 0xAA0000;
    static constexpr Color SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr Color DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr Color DARK_DISABLED_TEXT_COLOR = 0x383430;

    static constexpr Color PRIMARY_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr Color DARK_BACKGROUND_COLOR = 0x3F3F3B;
    static constexpr Color BUTTON_DOWN_COLOR = 0xABACAB;
    static constexpr Color BUTTON_DISABLED_COLOR = 0xAAAAAA;
    static constexpr Color TAB_BACKGROUND_COLOR = 0x1A1816;
    static constexpr Color TAB_DISABLED_BACKGROUND_COLOR = 0x292624;
    static constexpr Color PROGRESS_FILL_COLOR = 0x5BB5E1;

    static constexpr Color LIST_BACKGROUND_COLOR = 0xFFFFFF;
    static constexpr Color LIST_SELECTED_COLOR = 0xDDDDDD;
    static constexpr Color GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;
    // Equal to the header colour, yet the footer style reads it separately, so either can change
    // alone.
    static constexpr Color GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr Color DROPDOWN_LIST_DEFAULT_COLOR = 0xFFFFFF;
    static constexpr Color DROPDOWN_LIST_HOVER_COLOR = 0xCCE5FF;
    static constexpr Color DROPDOWN_LIST_SELECTED_COLOR = 0x3399FF;

    static constexpr Color MODAL_OVERLAY_COLOR = 0x29241E;
    // Strong enough to let only a fifth of the screen behind show through; the drawer overlay has
    // the same colour at 0.4 and lets three fifths through.
    static constexpr double MODAL_OVERLAY_ALPHA = 0.8;
    static constexpr Color DRAWER_OVERLAY_COLOR = 0x29241E;
    static constexpr double DRAWER_OVERLAY_ALPHA = 0.4;

    static constexpr Color SPLASH_SCREEN_GREEN = 0x4FCB2D;
    static constexpr Color GO_BUTTON_GREEN_COLOR = 0x00CC00;
    static constexpr Color RESET_BUTTON_RED_COLOR = 0xCC0000;
    static constexpr Color GREEN = 0x8BCB5C;
    // The gauge styles use the faded shades as background and GREEN or RED as fill, so each pair
    // must stay easy to tell apart.
    static constexpr Color FADED_GREEN = 0xE8F5DE;
    static constexpr Color LIGHT_GREEN = 0xE1F7E1;
    static constexpr Color RED = 0xDF6C5C;
    static constexpr Color FADED_RED = 0xF5D2D0;
    static constexpr Color BLUE = 0x526ECC;
    static constexpr Color WHITE = 0xFFFFFF;

    static constexpr bool USE_DARK_BUTTON_FONT = false;
};

} // namespace quillane::shared
