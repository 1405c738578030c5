// Alerts, headers, panels and the other controls that hold controls.
#include "platform/kit/alert.h"
#include "platform/kit/image_loader.h"
#include "platform/kit/passive/callout.h"
#include "platform/kit/passive/drawers.h"
#include "platform/kit/passive/page_indicator.h"
#include "platform/kit/passive/tab_bar.h"
#include "platform/kit/scroll_container.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using kit::Insets;
using kit::Skin;

// The alert's content lies in a scroll container, which takes the scroller style by itself.
void BaseBrevantisTheme::setAlertStyles(kit::Alert& alert) {
    kit::Alert::Look& look = alert.editLook();
    look.background = scaled(backgroundPopUpSkinTextures);
    look.padding = gutters();
    look.gap = smallGutterSize;
    // Only the mobile builds add this room above the header; elsewhere the value stays as it was.
    if constexpr (IS_MOBILE) look.headerPaddingTop = gutterSize;
    // The same limit holds for both directions, so longer content has to scroll inside the alert.
    alert.setMaxWidth(popUpFillSize);
    alert.setMaxHeight(popUpFillSize);
}

void BaseBrevantisTheme::setAlertButtonGroupStyles(kit::ButtonGroup& group) {
    kit::ButtonGroup::Look& look = group.editLook();
    look.direction = kit::Direction::HORIZONTAL;
    look.horizontalAlign = HAlign::CENTER;
    look.gap = byEdition(smallGutterSize, gutterSize);
    look.padding = Insets::all(smallGutterSize);
    // Has to follow the line that sets all four sides, which would otherwise undo the larger
    // bottom.
    if constexpr (IS_MOBILE) look.padding.bottom = gutterSize;
    // The group only names the style of its buttons; their look is set apart from it, in
    // setAlertButtonGroupButtonStyles.
    look.buttonStyleName = THEME_NAME_ALERT_BUTTON_GROUP_BUTTON;
}

void BaseBrevantisTheme::setAlertButtonGroupButtonStyles(kit::Button& button) {
    // Comes first because it writes its own least sizes and padding, which the lines below then
    // replace.
    setButtonStyles(button);
    button.setMinWidth(2 * controlSize);
    if constexpr (IS_MOBILE) button.editLook().padding = gutters();
}

void BaseBrevantisTheme::setButtonGroupStyles(kit::ButtonGroup& group) {
    // The width that is the upper limit for an alert is the lower limit here.
    group.setMinWidth(popUpFillSize);
    group.editLook().gap = smallGutterSize;
}

void BaseBrevantisTheme::setCalloutStyles(kit::Callout& callout) {
    // Assigns a whole new look, so values set earlier on the callout's look are dropped. The
    // arrows go by position: top, right, bottom, left.
    callout.editLook() = {
        .background = scaled(backgroundPopUpSkinTextures).withSize(calloutBackgroundMinSize, calloutBackgroundMinSize),
        .arrows = {scaled(calloutTopArrowSkinTexture), scaled(calloutRightArrowSkinTexture),
                   scaled(calloutBottomArrowSkinTexture), scaled(calloutLeftArrowSkinTexture)},
        .padding = Insets::all(smallGutterSize)};
}

void BaseBrevantisTheme::setDrawersStyles(kit::Drawers& drawers) {
    drawers.editLook().overlay = Skin::solid(DRAWER_OVERLAY_COLOR).withSize(10, 10).withAlpha(DRAWER_OVERLAY_ALPHA);
}

void BaseBrevantisTheme::setHeaderStyles(kit::Header& header) {
    header.setMinWidth(gridSize);
    // A lower limit in all builds. On mobile a height chosen by screen size is set on top of it,
    // so a change to one of the two needs a look at the other.
    header.setMinHeight(byEdition(gridSize * 1.2, controlSize));
    if constexpr (IS_MOBILE) {
        header.setHeight(byScreenSize(screenSize(), HEADER_HEIGHT_SMALL_SCREEN, HEADER_HEIGHT_MEDIUM_SCREEN,
                                      HEADER_HEIGHT_LARGE_SCREEN));
    }
    kit::Header::Look& look = header.editLook();
    // Items stand edge to edge, while titleGap still keeps the title away from them.
    look.gap = 0;
    look.titleGap = smallGutterSize;
    look.background = Skin::solid(DARK_BACKGROUND_COLOR).withSize(gridSize, gridSize);
    look.titleFormat = headerElementFormat;
}

// Does not build on setHeaderStyles, as that would bring in the background and, on mobile, the set
// height. It does not clear a background that the header already has.
void BaseBrevantisTheme::setHeaderWithoutBackgroundStyles(kit::Header& header) {
    header.setMinWidth(gridSize);
    header.setMinHeight(gridSize);
    kit::Header::Look& look = header.editLook();
    look.padding = Insets::all(smallGutterSize);
    look.gap = look.titleGap = smallGutterSize;
    look.titleFormat = headerElementFormat;
}

// Differs from the ordinary header only in the flag for the status bar, so changes to
// setHeaderStyles show up here too.
void BaseBrevantisTheme::setPanelScreenHeaderStyles(kit::Header& header) {
    setHeaderStyles(header);
    header.editLook().padsForStatusBar = true;
}

void BaseBrevantisTheme::setPanelStyles(kit::ScrollContainer& panel) {
    setScrollerStyles(panel);
    panel.editLook().background = scaled(backgroundPopUpSkinTextures);
    // No padding at the top, so the content starts right at the upper edge; the other three sides
    // get smallGutterSize.
    panel.editLook().padding = {0, smallGutterSize, smallGutterSize, smallGutterSize};
}

void BaseBrevantisTheme::setScrollContainerStyles(kit::ScrollContainer& container) {
    setScrollerStyles(container);
}

void BaseBrevantisTheme::setToolbarScrollContainerStyles(kit::ScrollContainer& container) {
    setScrollerStyles(container);
    // A free layout is taken to mean that none was chosen, and the row is put in its place. Any
    // other layout is kept, so a screen can arrange its toolbar in its own way.
    if (std::holds_alternative<kit::FreeLayout>(container.content().layout())) {
        container.content().setLayout(
            kit::HorizontalLayout{.gap = smallGutterSize, .padding = Insets::all(smallGutterSize)});
    }
    container.setMinWidth(gridSize);
    container.setMinHeight(gridSize);
    // The texture is repeated rather than stretched, and scale_ is applied to each tile through
    // the texture scale.
    container.editLook().background =
        Skin::tiled(headerBackgroundSkinTexture).withTextureScale(scale_).withSize(gridSize, gridSize);
}

void BaseBrevantisTheme::setTabBarStyles(kit::TabBar& tabBar) {
    // Tabs are not spread over the bar: they line up at its right end without gaps.
    tabBar.editLook() = {.distributesTabSizes = false, .gap = 0, .horizontalAlign = HAlign::RIGHT};
}

void BaseBrevantisTheme::setPageIndicatorStyles(kit::PageIndicator& indicator) {
    indicator.editLook() = {.normalSymbolFactory = pageIndicatorNormalSymbolFactory(),
                            .selectedSymbolFactory = pageIndicatorSelectedSymbolFactory(),
                            .gap = smallGutterSize,
                            .padding = Insets::all(smallGutterSize)};
    // Twice smallControlSize each way, so a value of 12 gives a touch area of at least 24 by 24
    // even if the symbols are smaller.
    indicator.setMinTouchSize({smallControlSize * 2, smallControlSize * 2});
}

BaseBrevantisTheme::LoaderFactory BaseBrevantisTheme::pageIndicatorNormalSymbolFactory() const {
    return imageLoaderFactory(pageIndicatorNormalSkinTexture);
}

BaseBrevantisTheme::LoaderFactory BaseBrevantisTheme::pageIndicatorSelectedSymbolFactory() const {
    return imageLoaderFactory(pageIndicatorSelectedSkinTexture);
}

// Returns a function that makes a new loader on each call, so no two symbols share one.
BaseBrevantisTheme::LoaderFactory BaseBrevantisTheme::imageLoaderFactory(TexturePtr source) const {
    // Captures the texture pointer and a copy of scale_ instead of this, so the function does not
    // depend on the theme object still existing. A later change of scale_ does not reach functions
    // already handed out.
    return [source, scale = scale_] {
        const auto loader = std::make_shared<kit::ImageLoader>(source);
        loader->setTextureScale(scale);
        return loader;
    };
}

} // namespace quillane::shared
