/*
 * Sets up the theme by working out a scale from the screen and deriving the metrics and the kit's
 * defaults from it. Initialize runs the steps, which pass their results on through the theme's own
 * fields, so their order matters. The helpers at the end give skins and controls their sizes.
 */
#include "shared/theme/base_brevantis_theme.h"

#include "platform/display/engine.h"
#include "platform/display/text_field.h"
#include "platform/kit/defaults.h"
#include "platform/runtime/errors.h"

namespace quillane::shared {

using kit::Skin;

// Only stores what it is given; the scale and the metrics are not ready until initialize has run.
BaseBrevantisTheme::BaseBrevantisTheme(const AssetManager& assetManager, const WebSettings& webSettings,
                                       bool scaleToDPI)
    : assetManager_(assetManager), webSettings_(webSettings), scaleToDPI_(scaleToDPI) {}

BaseBrevantisTheme& BaseBrevantisTheme::instance() {
    auto* theme = dynamic_cast<BaseBrevantisTheme*>(current());
    // Also thrown when the current theme is of another kind, since the cast then gives null.
    if (!theme) throw IllegalOperationError("The theme has not been installed");
    return *theme;
}

ScreenSize BaseBrevantisTheme::screenSize() const {
    // Exact comparison works because initializeScale assigns these very constants. Any other scale
    // counts as small.
    if (scale_ == THEME_SCALE_LARGE_SCREEN) return ScreenSize::LARGE;
    return scale_ == THEME_SCALE_MEDIUM_SCREEN ? ScreenSize::MEDIUM : ScreenSize::SMALL;
}

void BaseBrevantisTheme::initialize() {
    initializeScale();
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    // Has to follow the dimensions and the fonts, as the defaults take smallGutterSize and the
    // text renderer's leading.
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseBrevantisTheme::initializeScale() {
    const ScreenSize size = IS_WEB ? ScreenSize::SMALL : Device::getScreenSize();
    scale_ = byScreenSize(size, THEME_SCALE_SMALL_SCREEN, THEME_SCALE_MEDIUM_SCREEN, THEME_SCALE_LARGE_SCREEN);
    // Runs against the scale: that falls from 1.5 to 0.75 as screens grow, while this rises from 1
    // to 1.5.
    fontScaleModifier_ = byScreenSize(size, 1, 1.25, 1.5);
    trace(byEdition("", "[BaseBrevantisTheme] "), "SCALE: ", scale_);
}

void BaseBrevantisTheme::showScale() const {
    Engine::current().overlay().add<TextField>(concat("SCALE: ", scale_));
}

void BaseBrevantisTheme::initializeDimensions() {
    gridSize = roundToInt(22 * scale_);
    smallGutterSize = roundToInt(5 * scale_);
    gutterSize = roundToInt(11 * scale_);
    controlSize = roundToInt(28 * scale_);
    smallControlSize = roundToInt(22 * scale_);
    popUpFillSize = roundToInt(552 * scale_);
    calloutBackgroundMinSize = roundToInt(11 * scale_);
    scrollBarGutterSize = roundToInt(4 * scale_);
    // Made of the rounded sizes, so it has to come after them and spans exactly three grid cells
    // and two gutters: at scale 1, 3 * 22 + 2 * 11 = 88.
    wideControlSize = 3 * gridSize + 2 * gutterSize;
}

void BaseBrevantisTheme::initializeGlobals() {
    kit::Defaults& defaults = kit::defaults();
    defaults.textLeading = textRendererFactory().leading.value();
    defaults.textEditorAlign = textEditorFactory().align;
    defaults.popUpOverlay = popUpOverlayFactory();
    defaults.calloutStagePadding = smallGutterSize;
}

void BaseBrevantisTheme::initializeStage() {
    mainStage().setColor(PRIMARY_BACKGROUND_COLOR); // the window's background too
}

Skin BaseBrevantisTheme::popUpOverlayFactory() {
    return Skin::solid(MODAL_OVERLAY_COLOR).withSize(100, 100).withAlpha(MODAL_OVERLAY_ALPHA);
}

BaseBrevantisTheme::Skins BaseBrevantisTheme::sized(Size size, Skins skins) {
    // A state without a skin stays without one.
    skins.transform([size](const Skin& skin) { return skin ? skin.withSize(size.width, size.height) : skin; });
    return skins;
}

void BaseBrevantisTheme::setLeastSizes(kit::Control& control, Size size) {
    control.setMinWidth(size.width);
    control.setMinHeight(size.height);
    control.setMinTouchSize(size);
}

void BaseBrevantisTheme::setLeastSizes(kit::Control& control, double side, double touchSide) {
    setLeastSizes(control, {side, side});
    // Comes second because the call above sets the touch size to `side` as well and would
    // overwrite this one.
    control.setMinTouchSize({touchSide, touchSide});
}

} // namespace quillane::shared
