// The names by which a screen asks the base theme for a look. A name counts only on the kind of control, and in the
// edition, that it is listed for; anywhere else it leaves the control with the default look of its kind.
#pragma once

#include <string_view>

namespace quillane::shared {

// A constant here does nothing by itself: it takes effect once a register function in
// style_registry.cpp pairs it with a kind of control and a style function. Keep the strings
// distinct among names for the same kind, or two styles would compete for one key. All of them
// view string literals, which live as long as the program.
struct StyleNames {
    // Buttons
    static constexpr std::string_view STYLE_NAME_SELECTED_BUTTON = "selected-button";
    static constexpr std::string_view STYLE_NAME_PADDED_BUTTON = "padded-button";
    // The text says link where the constant says hyperlink, so refer to the constant and do not
    // rebuild the string from its name.
    static constexpr std::string_view STYLE_NAME_HYPERLINK_BUTTON = "link-button";
    static constexpr std::string_view STYLE_NAME_LARGE_BUTTON = "large-button";
    static constexpr std::string_view STYLE_NAME_ICON_BUTTON = "icon-button";
    static constexpr std::string_view STYLE_NAME_RESET_BUTTON = "reset-button";
    static constexpr std::string_view STYLE_NAME_LIGHT_BUTTON = "light-button";
    // Registered inside an IS_WEB branch, as are the two below, so a screen shared by both
    // editions cannot count on them.
    static constexpr std::string_view STYLE_NAME_EMPTY_BUTTON = "empty-button";   // web
    static constexpr std::string_view STYLE_NAME_STOP_BUTTON = "stop-button";     // web
    static constexpr std::string_view STYLE_NAME_REWIND_BUTTON = "rewind-button"; // web

    // Toggle buttons
    static constexpr std::string_view STYLE_NAME_ROUND_BUTTON = "round-button";
    static constexpr std::string_view STYLE_NAME_DAY_BUTTON = "day-button";
    // Leads to a different style function from the day button's, so the two looks can be changed
    // apart.
    static constexpr std::string_view STYLE_NAME_OLD_DAY_BUTTON = "old-day-button";
    static constexpr std::string_view STYLE_NAME_PAUSE_PLAY_BUTTON = "pause-play-button"; // web

    // Labels
    static constexpr std::string_view STYLE_NAME_HEADING_LABEL = "heading-label";
    // Meant for labels although the name does not say so; registerLabelStyles ties it to the large
    // light format.
    static constexpr std::string_view STYLE_NAME_LIGHT_HEADING = "light-heading";
    static constexpr std::string_view STYLE_NAME_RIGHT_HEADING = "right-heading";
    // Small text with the regular leading; the next name is the same look, centred.
    static constexpr std::string_view STYLE_NAME_DETAIL_LABEL = "detail-label";
    static constexpr std::string_view STYLE_NAME_CENTER_DETAIL_LABEL = "center-detail-label";
    static constexpr std::string_view STYLE_NAME_CENTER_LABEL = "center-label";
    static constexpr std::string_view STYLE_NAME_RIGHT_LABEL = "right-label";
    static constexpr std::string_view STYLE_NAME_LIGHT_LABEL = "light-label";
    static constexpr std::string_view STYLE_NAME_TITLE_LABEL = "title-label";
    static constexpr std::string_view STYLE_NAME_LIGHT_TITLE_LABEL = "light-title-label";
    static constexpr std::string_view STYLE_NAME_PANEL_TITLE_LABEL = "panel-title-label";
    static constexpr std::string_view STYLE_NAME_RED_LABEL = "red-label";
    // Gives the look of the large bold label, but is registered in both editions.
    static constexpr std::string_view STYLE_NAME_NUMERIC_LABEL = "numeric-label";
    static constexpr std::string_view STYLE_NAME_ITALIC_LABEL = "italic-label";
    static constexpr std::string_view STYLE_NAME_BOLD_LABEL = "bold-label";
    static constexpr std::string_view STYLE_NAME_LIGHT_BOLD_LABEL = "light-bold-label";
    // Uses the medium format, a step between the bold label and the large bold one.
    static constexpr std::string_view STYLE_NAME_BIGGER_BOLD_LABEL = "bigger-bold-label";
    static constexpr std::string_view STYLE_NAME_RED_BIGGER_BOLD_LABEL = "red-bigger-bold-label";
    // Registered only when IS_MOBILE holds, like the red one below.
    static constexpr std::string_view STYLE_NAME_LARGE_BOLD_LABEL = "large-bold-label";         // mobile
    static constexpr std::string_view STYLE_NAME_RED_LARGE_BOLD_LABEL = "red-large-bold-label"; // mobile
    static constexpr std::string_view STYLE_NAME_HTML_LABEL = "html-label";
    static constexpr std::string_view STYLE_NAME_LITE_LABEL = "lite-label"; // not registered

    // Progress bars
    static constexpr std::string_view STYLE_NAME_BAR_GAUGE = "bar-gauge";
    // Uses the same sizes as the plain gauge and differs only in its two colours.
    static constexpr std::string_view STYLE_NAME_RED_BAR_GAUGE = "red-bar-gauge";

    // Text inputs
    static constexpr std::string_view STYLE_NAME_RED_INPUT = "red-input";
    static constexpr std::string_view STYLE_NAME_UNTEXTURED_TEXT_INPUT = "untextured-text-input";

    // What the theme itself calls the parts of controls
    static constexpr std::string_view THEME_NAME_ALERT_BUTTON_GROUP_BUTTON = "theme-alert-button-group-button";
    // Written into the picker's look by setPickerListStyles and matched again in
    // registerListStyles. Both use this constant, so the string can change in one place.
    static constexpr std::string_view THEME_NAME_PICKER_LIST_ITEM_RENDERER = "theme-picker-list-item-renderer";
    // The theme chooses between this and the next name by the bar's direction; a screen has no
    // need to set either.
    static constexpr std::string_view THEME_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB =
        "theme-horizontal-simple-scroll-bar-thumb";
    static constexpr std::string_view THEME_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB =
        "theme-vertical-simple-scroll-bar-thumb";
    // setSliderStyles picks a minimum and a maximum name by direction. The maximum track has its
    // own name even though its style function now calls the minimum's, so the two can be given
    // different looks without touching the slider style.
    static constexpr std::string_view THEME_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK =
        "theme-horizontal-slider-minimum-track";
    static constexpr std::string_view THEME_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK =
        "theme-horizontal-slider-maximum-track";
    static constexpr std::string_view THEME_NAME_VERTICAL_SLIDER_MINIMUM_TRACK = "theme-vertical-slider-minimum-track";
    static constexpr std::string_view THEME_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK = "theme-vertical-slider-maximum-track";
};

} // namespace quillane::shared
