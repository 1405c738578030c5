// Lists of every kind, their rows and their scroll bars.
#include "platform/kit/passive/grouped_list.h"
#include "platform/kit/passive/spinner_list.h"
#include "platform/kit/picker_list.h"
#include "platform/kit/simple_scroll_bar.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using kit::Button;
using kit::Insets;
using kit::Skin;

// setScrollerStyles uses this function's name as a plain value, which the language allows only for
// a static member. It therefore cannot read the theme's sizes. The bar is returned unstyled, and
// its look comes from the default style registered for its kind.
std::shared_ptr<kit::SimpleScrollBar> BaseBrevantisTheme::scrollBarFactory() {
    return std::make_shared<kit::SimpleScrollBar>();
}

void BaseBrevantisTheme::setScrollerStyles(kit::Scroller& scroller) {
    // Stores the function itself; no bar is made at this point.
    scroller.editLook().scrollBarFactory = scrollBarFactory;
}

// Reads the bar's direction once, so the direction has to be set before this runs. The gutter goes
// on three sides and is dropped on the inner one: with a gutter of 4, a horizontal bar gets 0 on
// top and 4 elsewhere, a vertical one 0 on the left. The thumb is styled through the name chosen
// here, which registerListStyles ties to one of the two thumb functions below.
void BaseBrevantisTheme::setSimpleScrollBarStyles(kit::SimpleScrollBar& bar) {
    kit::SimpleScrollBar::Look& look = bar.editLook();
    look.padding = Insets::all(scrollBarGutterSize);
    if (bar.direction() == kit::Direction::HORIZONTAL) {
        look.padding.top = 0;
        look.thumbStyleName = THEME_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB;
    } else {
        look.padding.left = 0;
        look.thumbStyleName = THEME_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB;
    }
}

void BaseBrevantisTheme::setHorizontalSimpleScrollBarThumbStyles(Button& thumb) {
    // Only the width, the side along which a horizontal thumb runs, is fixed here. The vertical
    // thumb fixes its height in the same way.
    thumb.editLook().skins = {.normal = scaled(horizontalScrollBarThumbSkinTextures).withWidth(smallGutterSize)};
    thumb.editLook().hasLabel = false;
}

void BaseBrevantisTheme::setVerticalSimpleScrollBarThumbStyles(Button& thumb) {
    thumb.editLook().skins = {.normal = scaled(verticalScrollBarThumbSkinTextures).withHeight(smallGutterSize)};
    thumb.editLook().hasLabel = false;
}

// Clears the background, so a caller that wants one must set it after this call, as setListStyles
// does.
void BaseBrevantisTheme::setBareListStyles(kit::Scroller& list) {
    setScrollerStyles(list);
    list.editLook().background = {};
    list.editLook().padding = Insets::all(2);
    list.editLook().minimumDragDistance = 0.35;
}

void BaseBrevantisTheme::setListStyles(kit::Scroller& list) {
    setBareListStyles(list);
    list.editLook().background = Skin::sliced(textInputTexture);
}

// Holds what plain and inset rows share. It sets no skins, label formats or icon position, so each
// caller adds its own afterwards. Both the padding and the whole item look are overwritten, which
// is why callers adjust them only after this call.
void BaseBrevantisTheme::setBaseItemRendererStyles(ItemRenderer& renderer) {
    Button::Look& look = renderer.editLook();
    look.horizontalAlign = HAlign::LEFT;
    look.padding = gutters();
    look.gap = look.minGap = gutterSize;
    renderer.editItemLook() = {
        .iconTextureScale = scale_, .minAccessoryGap = gutterSize, .accessoryLoaderFactory = imageLoaderFactory()};
    setLeastSizes(renderer, gridSize, gridSize);
}

void BaseBrevantisTheme::setItemRendererStyles(ItemRenderer& renderer) {
    setBaseItemRendererStyles(renderer);
    Button::Look& look = renderer.editLook();
    look.skins = square(
        gridSize, {.normal = Skin::solid(PRIMARY_BACKGROUND_COLOR), .selected = Skin::solid(LIST_SELECTED_COLOR)});
    // All four states share one format, so a row's state shows in its skin and not in its text.
    look.labelFormats = {.normal = darkElementFormat,
                         .down = darkElementFormat,
                         .disabled = darkElementFormat,
                         .selected = darkElementFormat};
    look.iconPosition = kit::IconPosition::TOP;
}

// Replaces the picker's whole look. The rows are not styled here: the style name leads them to
// setPickerListItemRendererStyles through registerListStyles, and without it they would take the
// default row look.
void BaseBrevantisTheme::setPickerListStyles(kit::PickerList& picker) {
    picker.editLook() = {.listLayout = {.verticalAlign = VAlign::BOTTOM, .isJustified = true},
                         .verticalScrollPolicy = kit::ScrollPolicy::ON,
                         .itemRendererStyleName = std::string(THEME_NAME_PICKER_LIST_ITEM_RENDERER)};
}

void BaseBrevantisTheme::setPickerListButtonStyles(Button& button) {
    setSkinnedButtonStyles(button,
                           {.normal = Skin::sliced(textInputTexture), .disabled = Skin::solid(BUTTON_DISABLED_COLOR)});
    Button::Look& look = button.editLook();
    // Only these two formats are overridden. The other states keep what setSkinnedButtonStyles
    // gave them, so that call has to come first.
    look.labelFormats.normal = darkElementFormat;
    look.labelFormats.down = darkElementFormat;
    look.icons = {.normal = textureValueTypeHandler(dropdownIconTexture)};
    // On the web the icon is held to a 28 by 28 square. The step wraps the icons already in the
    // look, so it must follow the line that sets them.
    if constexpr (IS_WEB) look.icons = square(28, look.icons);
    look.iconPosition = kit::IconPosition::RIGHT;
    // The order is top, right, bottom, left. The right side is 0 on the web and 1 otherwise, while
    // the label starts 10 in from the left.
    look.padding = {1, byEdition(0.0, 1.0), 1, 10};
    // An infinite gap asks for all the spare room between label and icon, and minGap below is the
    // least that must remain.
    look.gap = INFINITE;
    look.minGap = smallGutterSize;
}

// Does not start from setBaseItemRendererStyles, so a change to the shared row style does not
// reach picker rows. The text is large on the web and regular otherwise, in the enabled and
// disabled formats alike.
void BaseBrevantisTheme::setPickerListItemRendererStyles(ItemRenderer& renderer) {
    Button::Look& look = renderer.editLook();
    look.skins = sized({60, 30}, {.normal = Skin::solid(DROPDOWN_LIST_DEFAULT_COLOR),
                                  .hover = Skin::solid(DROPDOWN_LIST_HOVER_COLOR),
                                  .selected = Skin::solid(DROPDOWN_LIST_SELECTED_COLOR)});
    look.labelFormats = {.normal = byEdition(largeDarkElementFormat, darkElementFormat),
                         .disabled = byEdition(largeDisabledElementFormat, disabledElementFormat)};
    look.horizontalAlign = HAlign::LEFT;
    look.padding = {.right = smallGutterSize, .left = smallGutterSize};
    look.minGap = smallGutterSize / 2;
    look.iconPosition = kit::IconPosition::RIGHT;
    renderer.editItemLook() = {.showsItemIcon = false, .minAccessoryGap = gutterSize};
    // Rows may be much lower than in other lists: with a gridSize of 88 the least height is 22.
    setLeastSizes(renderer, {gridSize, gridSize / 4});
}

void BaseBrevantisTheme::setSpinnerListStyles(kit::SpinnerList& list) {
    // Far below the 0.35 of setBareListStyles, so a drag counts almost as soon as the finger or
    // pointer moves.
    list.editLook().minimumDragDistance = 0.001;
    list.editLook().decelerationRate = 0.995;
    list.setMinWidth(controlSize * 1.5);
    // Normal and selected use the same format, so the text alone does not mark the chosen value.
    list.editLabelFormats() = {.normal = largeDarkElementFormat, .selected = largeDarkElementFormat};
}

void BaseBrevantisTheme::setGroupedListStyles(kit::GroupedList& list) {
    setScrollerStyles(list);
    list.editLook().background = Skin::solid(LIST_BACKGROUND_COLOR).withSize(gridSize, gridSize);
}

void BaseBrevantisTheme::setGroupedListHeaderRendererStyles(HeaderOrFooterRenderer& renderer) {
    renderer.editLook() = {.background = Skin::solid(GROUPED_LIST_HEADER_BACKGROUND_COLOR).withSize(1, 1),
                           .label = {lightUIElementFormat, lightUIDisabledElementFormat},
                           .padding = gutters(),
                           .contentLoaderFactory = imageLoaderFactory()};
    // Added after the whole look was assigned, so styling the same header twice does not indent it
    // twice. With gutters of 20 and a small gutter of 10, the left padding is 30 each time.
    renderer.editLook().padding.left += smallGutterSize;
}

// Starts as a header and then changes what differs, so the header's padding, loader and background
// size carry over. The header call must stay first, because it replaces the whole look.
void BaseBrevantisTheme::setGroupedListFooterRendererStyles(HeaderOrFooterRenderer& renderer) {
    setGroupedListHeaderRendererStyles(renderer);
    HeaderOrFooterRenderer::Look& look = renderer.editLook();
    look.background.color = GROUPED_LIST_FOOTER_BACKGROUND_COLOR;
    look.horizontalAlign = HAlign::CENTER;
    look.label = {lightElementFormat, disabledElementFormat};
}

// Gives each place in a group its own style name. The names must match those registered in
// registerListStyles, where each leads to a function with the textures for that place.
void BaseBrevantisTheme::setInsetGroupedListStyles(kit::GroupedList& list) {
    using Row = kit::GroupedListItemRenderer;
    list.editRendererNames() = {.header = HeaderOrFooterRenderer::INSET_HEADER_STYLE_NAME,
                                .first = Row::INSET_FIRST_STYLE_NAME,
                                .middle = Row::INSET_STYLE_NAME,
                                .last = Row::INSET_LAST_STYLE_NAME,
                                .single = Row::INSET_SINGLE_STYLE_NAME,
                                .footer = HeaderOrFooterRenderer::INSET_FOOTER_STYLE_NAME};
    list.content().setLayout(kit::VerticalLayout{.padding = Insets::all(smallGutterSize), .isJustified = true});
}

// The common part of the four row styles below, which differ only in the two textures they pass.
// Pressed and selected rows share one texture and dark text, while a normal row has light text, so
// a new texture has to suit the text colour of its state.
void BaseBrevantisTheme::setInsetGroupedListItemRendererStyles(ItemRenderer& renderer, const SlicedTexture& defaultSkin,
                                                               const SlicedTexture& selectedSkin) {
    setBaseItemRendererStyles(renderer);
    Button::Look& look = renderer.editLook();
    look.skins = square(
        gridSize, {.normal = scaled(defaultSkin), .down = scaled(selectedSkin), .selected = scaled(selectedSkin)});
    look.labelFormats = {.normal = largeLightElementFormat,
                         .down = largeDarkElementFormat,
                         .disabled = largeDisabledElementFormat,
                         .selected = largeDarkElementFormat};
    // Relies on the base style having just reset the padding; without that reset each restyling
    // would push the content further right.
    look.padding.left += smallGutterSize;
    look.iconPosition = kit::IconPosition::LEFT;
}

void BaseBrevantisTheme::setInsetGroupedListMiddleItemRendererStyles(ItemRenderer& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, itemRendererUpSkinTextures, itemRendererSelectedSkinTextures);
}

void BaseBrevantisTheme::setInsetGroupedListFirstItemRendererStyles(ItemRenderer& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, insetItemRendererFirstUpSkinTextures,
                                          insetItemRendererFirstSelectedSkinTextures);
}

void BaseBrevantisTheme::setInsetGroupedListLastItemRendererStyles(ItemRenderer& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, insetItemRendererLastUpSkinTextures,
                                          insetItemRendererLastSelectedSkinTextures);
}

void BaseBrevantisTheme::setInsetGroupedListSingleItemRendererStyles(ItemRenderer& renderer) {
    setInsetGroupedListItemRendererStyles(renderer, insetItemRendererSingleUpSkinTextures,
                                          insetItemRendererSingleSelectedSkinTextures);
}

// Hides the background by alpha and keeps the skin in place. It must run after the header or
// footer style, which assigns a fresh background and would make it visible again.
void BaseBrevantisTheme::makeInset(HeaderOrFooterRenderer& renderer) const {
    renderer.editLook().background.alpha = 0;
    renderer.setMinWidth(controlSize);
    renderer.setMinHeight(controlSize);
}

void BaseBrevantisTheme::setInsetGroupedListHeaderRendererStyles(HeaderOrFooterRenderer& renderer) {
    setGroupedListHeaderRendererStyles(renderer);
    makeInset(renderer);
}

void BaseBrevantisTheme::setInsetGroupedListFooterRendererStyles(HeaderOrFooterRenderer& renderer) {
    setGroupedListFooterRendererStyles(renderer);
    makeInset(renderer);
}

} // namespace quillane::shared
