/*
 * Fetches the pictures of the theme and stores them in its skin fields, together with the grids by
 * which they stretch. There are two sources: the theme's own atlas, where a missing picture
 * throws, and the application's asset manager, whose answer is stored unchecked.
 * initializeTextures drives the whole and must run after both sources are loaded and before any
 * style reads a skin field. Pictures differ by treatment as well: some stretch in nine parts, some
 * in three along one axis, and the rest are kept whole.
 */
#include "platform/display/asset_manager.h"
#include "platform/kit/defaults.h"
#include "platform/runtime/errors.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

namespace {

// Hands the texture back unchanged or throws with the picture's name, so a picture missing from
// the atlas stops the setup at once instead of showing up later in some control.
TexturePtr required(TexturePtr texture, std::string_view name) {
    if (!texture) throw ArgumentError(concat("The theme's picture ", name, " is missing"));
    return texture;
}

} // namespace

// The atlas pointer is used without a test, so it must be set before the first call.
TexturePtr BaseBrevantisTheme::themeTexture(std::string_view name) const {
    return required(atlas_->getTexture(name), name);
}

// Unlike themeTexture this does not pass through required, so whatever the manager returns reaches
// the field.
TexturePtr BaseBrevantisTheme::applicationTexture(std::string_view name) const {
    return assetManager_.getTexture(name);
}

// The four steps fill separate fields and do not depend on each other's order. If one throws, the
// fields of the steps after it keep their old values.
void BaseBrevantisTheme::initializeTextures() {
    takeNineSliceSkins();
    takeThreeSliceSkins();
    takeWholePictures();
    takeApplicationPictures();
    // This goes into the defaults of the kit and not into a field of the theme, so it also reaches
    // controls that no style function here touches.
    kit::defaults().drillDownIcon = scaled(themeTexture("list-accessory-drill-down-icon"));
}

void BaseBrevantisTheme::takeNineSliceSkins() {
    // The grid marks the middle part as left, top, width and height. What lies outside it forms
    // the borders, and the corners keep their size when the skin grows.
    const auto sliced = [this](std::string_view name, Rect grid) { return SlicedTexture{themeTexture(name), grid}; };
    backgroundSkinTextures = sliced("background-skin", DEFAULT_SCALE9_GRID);
    backgroundInsetSkinTextures = sliced("background-inset-skin", DEFAULT_SCALE9_GRID);
    backgroundDisabledSkinTextures = sliced("background-disabled-skin", DEFAULT_SCALE9_GRID);
    backgroundFocusedSkinTextures = sliced("background-focused-skin", DEFAULT_SCALE9_GRID);
    backgroundPopUpSkinTextures = sliced("background-popup-skin", DEFAULT_SCALE9_GRID);
    buttonUpSkinTextures = sliced("button-up-skin", BUTTON_SCALE9_GRID);
    buttonDownSkinTextures = sliced("button-down-skin", BUTTON_SCALE9_GRID);
    buttonDisabledSkinTextures = sliced("button-disabled-skin", BUTTON_SCALE9_GRID);
    // The selected skins have their own grid, with borders of 8 at the left and top where the
    // plain button has 5. Using the button grid here would stretch part of their corners.
    buttonSelectedUpSkinTextures = sliced("button-selected-up-skin", BUTTON_SELECTED_SCALE9_GRID);
    buttonSelectedDisabledSkinTextures = sliced("button-selected-disabled-skin", BUTTON_SELECTED_SCALE9_GRID);
    buttonCallToActionUpSkinTextures = sliced("button-call-to-action-up-skin", BUTTON_SCALE9_GRID);
    buttonCallToActionDownSkinTextures = sliced("button-call-to-action-down-skin", BUTTON_SCALE9_GRID);
    buttonDangerUpSkinTextures = sliced("button-danger-up-skin", BUTTON_SCALE9_GRID);
    buttonDangerDownSkinTextures = sliced("button-danger-down-skin", BUTTON_SCALE9_GRID);
    tabDownSkinTextures = sliced("tab-down-skin", TAB_SCALE9_GRID);
    tabSelectedSkinTextures = sliced("tab-selected-skin", TAB_SCALE9_GRID);
    tabSelectedDisabledSkinTextures = sliced("tab-selected-disabled-skin", TAB_SCALE9_GRID);
    // The row grid starts at the very top of the picture, so rows have no fixed upper border.
    itemRendererUpSkinTextures = sliced("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID);
    itemRendererSelectedSkinTextures = sliced("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID);
    // Inset rows come in three shapes, for the first row of a group, the last, and one that stands
    // alone, and each shape has its own grid because its fixed ends differ.
    insetItemRendererFirstUpSkinTextures =
        sliced("list-inset-item-first-up-skin", INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    insetItemRendererFirstSelectedSkinTextures =
        sliced("list-inset-item-first-selected-skin", INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    insetItemRendererLastUpSkinTextures = sliced("list-inset-item-last-up-skin", INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    insetItemRendererLastSelectedSkinTextures =
        sliced("list-inset-item-last-selected-skin", INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    insetItemRendererSingleUpSkinTextures =
        sliced("list-inset-item-single-up-skin", INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
    insetItemRendererSingleSelectedSkinTextures =
        sliced("list-inset-item-single-selected-skin", INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
}

// These pictures stretch along one axis only. The two numbers are the lengths of the first cap and
// of the middle, and the remainder of the picture is the last cap.
void BaseBrevantisTheme::takeThreeSliceSkins() {
    const auto back = [this](std::string_view name) {
        return SlicedTexture::horizontal(themeTexture(name), BACK_BUTTON_SCALE3_REGION1, BACK_BUTTON_SCALE3_REGION2);
    };
    // A forward button keeps 6 at its start, stretches the next 6, and leaves everything from 12
    // onward as its end cap. A back button keeps its first 24 instead, so the two helpers cannot
    // be swapped.
    const auto forward = [this](std::string_view name) {
        return SlicedTexture::horizontal(themeTexture(name), FORWARD_BUTTON_SCALE3_REGION1,
                                         FORWARD_BUTTON_SCALE3_REGION2);
    };
    buttonBackUpSkinTextures = back("button-back-up-skin");
    buttonBackDownSkinTextures = back("button-back-down-skin");
    buttonBackDisabledSkinTextures = back("button-back-disabled-skin");
    buttonForwardUpSkinTextures = forward("button-forward-up-skin");
    buttonForwardDownSkinTextures = forward("button-forward-down-skin");
    buttonForwardDisabledSkinTextures = forward("button-forward-disabled-skin");
    // Both thumbs share one pair of numbers, measured along the width here and along the height
    // below: the part from 5 to 19 stretches.
    horizontalScrollBarThumbSkinTextures = SlicedTexture::horizontal(
        themeTexture("horizontal-scroll-bar-thumb-skin"), SCROLL_BAR_THUMB_REGION1, SCROLL_BAR_THUMB_REGION2);
    verticalScrollBarThumbSkinTextures = SlicedTexture::vertical(themeTexture("vertical-scroll-bar-thumb-skin"),
                                                                 SCROLL_BAR_THUMB_REGION1, SCROLL_BAR_THUMB_REGION2);
}

void BaseBrevantisTheme::takeWholePictures() {
    headerBackgroundSkinTexture = themeTexture("header-background-skin");
    pickerListButtonIconTexture = themeTexture("picker-list-icon");
    pickerListButtonIconDisabledTexture = themeTexture("picker-list-icon-disabled");
    pickerListItemSelectedIconTexture = themeTexture("picker-list-item-selected-icon");
    // The radio icons borrow background pictures that takeNineSliceSkins also takes with a grid.
    // Here they are stored whole, without one.
    radioUpIconTexture = themeTexture("background-skin");
    radioDownIconTexture = themeTexture("background-down-skin");
    radioDisabledIconTexture = themeTexture("background-disabled-skin");
    radioSelectedUpIconTexture = themeTexture("radio-selected-up-icon");
    radioSelectedDownIconTexture = themeTexture("radio-selected-down-icon");
    radioSelectedDisabledIconTexture = themeTexture("radio-selected-disabled-icon");
    // The disabled check shares this picture with the disabled radio and the disabled background,
    // so a change to the art shows in all three.
    checkDisabledIconTexture = themeTexture("background-disabled-skin");
    checkSelectedDisabledIconTexture = themeTexture("check-selected-disabled-icon");
    pageIndicatorNormalSkinTexture = themeTexture("page-indicator-normal-skin");
    pageIndicatorSelectedSkinTexture = themeTexture("page-indicator-selected-skin");
    searchIconTexture = themeTexture("search-icon");
    searchIconDisabledTexture = themeTexture("search-icon-disabled");
    calloutTopArrowSkinTexture = themeTexture("callout-arrow-top-skin");
    calloutRightArrowSkinTexture = themeTexture("callout-arrow-right-skin");
    calloutBottomArrowSkinTexture = themeTexture("callout-arrow-bottom-skin");
    calloutLeftArrowSkinTexture = themeTexture("callout-arrow-left-skin");
}

void BaseBrevantisTheme::takeApplicationPictures() {
    // The grid has to change together with the picture names below. For the web, 3 + 14 + 3 makes
    // 20, and for mobile 3 + 54 + 3 makes 60, the numbers that end those names.
    constexpr Rect TEXT_INPUT_GRID = byEdition(Rect{3, 3, 14, 14}, Rect{3, 3, 54, 54});
    textInputTexture = {applicationTexture(byEdition("TextInput20", "TextInput60")), TEXT_INPUT_GRID};
    textInputFocusedTexture = {applicationTexture(byEdition("TextInputFocused20", "TextInputFocused60")),
                               TEXT_INPUT_GRID};
    dropdownIconTexture = applicationTexture("DropdownIcon");
    roundButtonTexture = applicationTexture("RoundButton");
    // Checks have no separate art for the pressed state, so both fields hold the same texture. The
    // selected pair below works the same way.
    checkUpIconTexture = checkDownIconTexture = applicationTexture("CheckDeselected");
    checkSelectedUpIconTexture = checkSelectedDownIconTexture = applicationTexture("CheckSelected");
    arrowTexture = applicationTexture("Arrow");
    emptyTexture = applicationTexture("Empty");
    // The branch is settled at compile time, so the mobile edition never asks the manager for this
    // picture.
    if constexpr (IS_WEB) sliderNubTexture = applicationTexture("SliderNub");
}

} // namespace quillane::shared
