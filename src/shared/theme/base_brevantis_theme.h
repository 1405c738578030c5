// The look of every control: a scale, the metrics, formats and skins that follow from it, and the style functions that
// give them to the controls. All is worked out once, at set-up. A style that depends on the stage's width takes the
// width that the stage has when the control is styled.
//
// The records that it derives from hold its data, so that a style function reads `gutterSize` or `linkFormat` by name.
#pragma once

#include <functional>
#include <memory>

#include "framework/edition.h"
#include "platform/display/text_layout.h"
#include "platform/kit/skin.h"
#include "platform/kit/state_value_selector.h"
#include "platform/kit/text_renderer.h"
#include "platform/kit/theme.h"
#include "shared/theme/palette.h"
#include "shared/theme/style_names.h"
#include "shared/theme/theme_formats.h"
#include "shared/theme/theme_metrics.h"
#include "shared/theme/theme_skins.h"
#include "shared/utils/device.h"

namespace quillane::inline display {
class AssetManager;
class TextureAtlas;
} // namespace quillane::inline display

namespace quillane::kit {
class Alert;
class Button;
class ButtonGroup;
class Callout;
class DefaultListItemRenderer;
class Drawers;
class GroupedList;
class GroupedListHeaderOrFooterRenderer;
class Header;
class ImageLoader;
class Label;
class NumericStepper;
class PageIndicator;
class PickerList;
class ProgressBar;
class ScrollContainer;
class Scroller;
class ScrollText;
class SimpleScrollBar;
class Slider;
class SpinnerList;
class TabBar;
class TextArea;
class TextInput;
class ToggleSwitch;
} // namespace quillane::kit

namespace quillane::shared {

class BaseBrevantisTheme : public kit::Theme,
                           public StyleNames,
                           public Palette,
                           protected ThemeMetrics,
                           protected FontSizes,
                           protected ThemeFormats,
                           protected ThemeSkins {
public:
    static constexpr double THEME_SCALE_SMALL_SCREEN = 1.5; // and that of the web edition
    static constexpr double THEME_SCALE_MEDIUM_SCREEN = 1;
    static constexpr double THEME_SCALE_LARGE_SCREEN = 0.75;

    /// What the web edition takes from the application. The mobile edition has values of its own.
    struct WebSettings {
        FontSizes fontBases;
        bool useDarkButtonFont = false;
    };

    /// The manager must hold the application's atlas, and outlive the theme. See kit::Theme::install for the set-up.
    BaseBrevantisTheme(const AssetManager& assetManager, const WebSettings& webSettings, bool scaleToDPI = true);

    /// The run's theme. Throws an IllegalOperationError if there is none.
    static BaseBrevantisTheme& instance();

    /// 1 on a small screen and in the web edition, 2/3 on a medium screen and 0.5 on a large one.
    double themeScale() const { return scale_ / THEME_SCALE_SMALL_SCREEN; }
    ScreenSize screenSize() const;
    /// As it was given; it changes nothing.
    bool scaleToDPI() const { return scaleToDPI_; }

    const ThemeMetrics& metrics() const { return *this; }
    const FontSizes& fontSizes() const { return *this; }

protected:
    using Skins = kit::StateValueSelector<kit::Skin>;
    using LoaderFactory = std::function<std::shared_ptr<kit::ImageLoader>()>;
    using ItemRenderer = kit::DefaultListItemRenderer;
    using HeaderOrFooterRenderer = kit::GroupedListHeaderOrFooterRenderer;

    static constexpr double HEADER_HEIGHT_SMALL_SCREEN = 60;
    static constexpr double HEADER_HEIGHT_MEDIUM_SCREEN = 58;
    static constexpr double HEADER_HEIGHT_LARGE_SCREEN = 48;

    // The set-up, in its order
    void initialize() override;
    virtual void initializeScale();
    virtual void initializeDimensions();
    virtual void initializeFonts();
    virtual void initializeFontSizes(); // the first step of initializeFonts
    virtual void initializeTextures();
    virtual void initializeGlobals();
    virtual void initializeStage();
    virtual void initializeStyleProviders();

    // What the styles are made of
    kit::TextRenderer::Look textRendererFactory() const;
    kit::TextRenderer::Look centerRendererFactory() const;
    kit::TextRenderer::Look rightRendererFactory() const;
    static TextOptions textEditorFactory() { return {.align = HAlign::CENTER}; }
    static TextOptions stepperTextEditorFactory() { return {}; }
    static std::shared_ptr<kit::SimpleScrollBar> scrollBarFactory();
    static kit::Skin popUpOverlayFactory();
    static kit::Skin textureValueTypeHandler(TexturePtr texture) { return kit::Skin::picture(std::move(texture)); }
    LoaderFactory imageLoaderFactory(TexturePtr source = nullptr) const;
    LoaderFactory pageIndicatorNormalSymbolFactory() const;
    LoaderFactory pageIndicatorSelectedSymbolFactory() const;

    /// Throws an ArgumentError for a name that the theme's own atlas lacks, which is built in.
    TexturePtr themeTexture(std::string_view name) const;
    /// Null for a name that the application's atlas lacks, which comes from beside the program: every skin made of it
    /// is then no skin, and what would wear it draws nothing.
    TexturePtr applicationTexture(std::string_view name) const;
    /// The picture of a replay button, sized by the stage's width.
    virtual kit::Skin transportIcon(std::string_view textureName) const;

    /// Drawn at the theme's scale.
    kit::Skin scaled(const SlicedTexture& slices) const { return kit::Skin::sliced(slices).withTextureScale(scale_); }
    kit::Skin scaled(const TexturePtr& texture) const { return kit::Skin::picture(texture).withTextureScale(scale_); }
    /// With one natural size for all.
    static Skins sized(Size size, Skins skins);
    static Skins square(double side, Skins skins) { return sized({side, side}, std::move(skins)); }

    // Buttons, toggle buttons, check boxes, radios and tabs
    virtual void setBaseButtonStyles(kit::Button& button);
    virtual void setSimpleButtonStyles(kit::Button& button);
    virtual void setButtonStyles(kit::Button& button);
    virtual void setEmptyButtonStyles(kit::Button& button);
    virtual void setSelectedButtonStyles(kit::Button& button);
    virtual void setPaddedButtonStyles(kit::Button& button);
    virtual void setCallToActionButtonStyles(kit::Button& button);
    virtual void setQuietButtonStyles(kit::Button& button);
    virtual void setDangerButtonStyles(kit::Button& button);
    virtual void setBackButtonStyles(kit::Button& button);
    virtual void setForwardButtonStyles(kit::Button& button);
    virtual void setRoundButtonStyles(kit::Button& button);
    virtual void setSliderNubStyles(kit::Button& button);
    virtual void setResetButtonStyles(kit::Button& button);
    virtual void setBaseDayButtonStyles(kit::Button& button);
    virtual void setDayButtonStyles(kit::Button& button);
    virtual void setOldDayButtonStyles(kit::Button& button);
    virtual void setPausePlayButtonStyles(kit::Button& button);
    virtual void setStopButtonStyles(kit::Button& button);
    virtual void setRewindButtonStyles(kit::Button& button);
    virtual void setLightButtonStyles(kit::Button& button);
    virtual void setLargeButtonStyles(kit::Button& button);
    virtual void setIconButtonStyles(kit::Button& button);
    virtual void setLinkButtonStyles(kit::Button& button);
    virtual void setButtonGroupButtonStyles(kit::Button& button);
    virtual void setCheckStyles(kit::Button& check);
    virtual void setRadioStyles(kit::Button& radio);
    virtual void setTabStyles(kit::Button& tab);

    // Labels and texts
    virtual void setLabelStyles(kit::Label& label);
    virtual void setHeadingLabelStyles(kit::Label& label);
    virtual void setLightHeadingLabelStyles(kit::Label& label);
    virtual void setRedLabelStyles(kit::Label& label);
    virtual void setNumericLabelStyles(kit::Label& label);
    virtual void setBoldLabelStyles(kit::Label& label);
    virtual void setItalicLabelStyles(kit::Label& label);
    virtual void setLightBoldLabelStyles(kit::Label& label);
    virtual void setBiggerBoldLabelStyles(kit::Label& label);
    virtual void setLargeBoldLabelStyles(kit::Label& label);
    virtual void setPanelTitleLabelStyles(kit::Label& label);
    virtual void setRedBiggerBoldLabelStyles(kit::Label& label);
    virtual void setRedLargeBoldLabelStyles(kit::Label& label);
    virtual void setRightHeadingLabelStyles(kit::Label& label);
    virtual void setTitleLabelStyles(kit::Label& label);
    virtual void setLightTitleLabelStyles(kit::Label& label);
    virtual void setDetailLabelStyles(kit::Label& label);
    virtual void setLiteLabelStyles(kit::Label& label);
    virtual void setRightLabelStyles(kit::Label& label);
    virtual void setCenterLabelStyles(kit::Label& label);
    virtual void setCenterDetailLabelStyles(kit::Label& label);
    virtual void setLightLabelStyles(kit::Label& label);
    virtual void setHTMLLabelStyles(kit::Label& label);
    virtual void setAlertMessageTextRendererStyles(kit::TextRenderer& renderer);
    virtual void setItemRendererAccessoryLabelRendererStyles(kit::TextRenderer& renderer);
    virtual void setItemRendererIconLabelStyles(kit::TextRenderer& renderer);

    // Containers
    virtual void setAlertStyles(kit::Alert& alert);
    virtual void setAlertButtonGroupStyles(kit::ButtonGroup& group);
    virtual void setAlertButtonGroupButtonStyles(kit::Button& button);
    virtual void setButtonGroupStyles(kit::ButtonGroup& group);
    virtual void setCalloutStyles(kit::Callout& callout);
    virtual void setDrawersStyles(kit::Drawers& drawers);
    virtual void setHeaderStyles(kit::Header& header);
    virtual void setHeaderWithoutBackgroundStyles(kit::Header& header);
    virtual void setPanelScreenHeaderStyles(kit::Header& header);
    virtual void setPanelStyles(kit::ScrollContainer& panel);
    virtual void setScrollContainerStyles(kit::ScrollContainer& container);
    virtual void setToolbarScrollContainerStyles(kit::ScrollContainer& container);
    virtual void setTabBarStyles(kit::TabBar& tabBar);
    virtual void setPageIndicatorStyles(kit::PageIndicator& indicator);

    // Lists, rows and scroll bars
    virtual void setScrollerStyles(kit::Scroller& scroller);
    virtual void setSimpleScrollBarStyles(kit::SimpleScrollBar& bar);
    virtual void setHorizontalSimpleScrollBarThumbStyles(kit::Button& thumb);
    virtual void setVerticalSimpleScrollBarThumbStyles(kit::Button& thumb);
    virtual void setListStyles(kit::Scroller& list);
    virtual void setItemRendererStyles(ItemRenderer& renderer);
    virtual void setPickerListStyles(kit::PickerList& picker);
    virtual void setPickerListButtonStyles(kit::Button& button);
    virtual void setPickerListItemRendererStyles(ItemRenderer& renderer);
    virtual void setSpinnerListStyles(kit::SpinnerList& list);
    virtual void setGroupedListStyles(kit::GroupedList& list);
    virtual void setGroupedListHeaderRendererStyles(HeaderOrFooterRenderer& renderer);
    virtual void setGroupedListFooterRendererStyles(HeaderOrFooterRenderer& renderer);
    virtual void setInsetGroupedListStyles(kit::GroupedList& list);
    virtual void setInsetGroupedListItemRendererStyles(ItemRenderer& renderer, const SlicedTexture& defaultSkin,
                                                       const SlicedTexture& selectedSkin);
    virtual void setInsetGroupedListMiddleItemRendererStyles(ItemRenderer& renderer);
    virtual void setInsetGroupedListFirstItemRendererStyles(ItemRenderer& renderer);
    virtual void setInsetGroupedListLastItemRendererStyles(ItemRenderer& renderer);
    virtual void setInsetGroupedListSingleItemRendererStyles(ItemRenderer& renderer);
    virtual void setInsetGroupedListHeaderRendererStyles(HeaderOrFooterRenderer& renderer);
    virtual void setInsetGroupedListFooterRendererStyles(HeaderOrFooterRenderer& renderer);

    // Controls with a track
    virtual void setProgressBarStyles(kit::ProgressBar& bar);
    virtual void setBarGaugeProgressBarStyles(kit::ProgressBar& bar);
    virtual void setRedBarGaugeProgressBarStyles(kit::ProgressBar& bar);
    virtual void setSliderStyles(kit::Slider& slider);
    virtual void setHorizontalSliderMinimumTrackStyles(kit::Button& track);
    virtual void setHorizontalSliderMaximumTrackStyles(kit::Button& track);
    virtual void setVerticalSliderMinimumTrackStyles(kit::Button& track);
    virtual void setVerticalSliderMaximumTrackStyles(kit::Button& track);
    virtual void setToggleSwitchStyles(kit::ToggleSwitch& toggle);
    virtual void setToggleSwitchTrackStyles(kit::Button& track);

    // Text inputs and longer texts
    virtual void setBaseTextInputStyles(kit::TextInput& input);
    virtual void setTextInputStyles(kit::TextInput& input);
    virtual void setRedTextInputStyles(kit::TextInput& input);
    virtual void setUntexturedTextInputStyles(kit::TextInput& input);
    virtual void setSearchTextInputStyles(kit::TextInput& input);
    virtual void setNumericStepperStyles(kit::NumericStepper& stepper);
    virtual void setNumericStepperTextInputStyles(kit::TextInput& input);
    virtual void setNumericStepperButtonStyles(kit::Button& button);
    virtual void setScrollTextStyles(kit::ScrollText& text);
    virtual void setTextAreaStyles(kit::TextArea& area);

    /// The base button style on those skins, with little room at the sides.
    void setNarrowButtonStyles(kit::Button& button, const Skins& skins);
    /// The list style less its background.
    void setBareListStyles(kit::Scroller& list);

    double scale_ = THEME_SCALE_SMALL_SCREEN;
    double fontScaleModifier_ = 1;
    std::shared_ptr<const TextureAtlas> atlas_; // a subclass sets it before this class's set-up runs

private:
    static constexpr double byScreenSize(ScreenSize size, double small, double medium, double large) {
        return size == ScreenSize::SMALL ? small : size == ScreenSize::MEDIUM ? medium : large;
    }

    /// A debugging aid for a device whose log cannot be read: writes the scale over the stage.
    void showScale() const;

    void takeNineSliceSkins();
    void takeThreeSliceSkins();
    void takeWholePictures();
    void takeApplicationPictures();

    void registerButtonStyles();
    void registerToggleButtonStyles();
    void registerLabelStyles();
    void registerContainerStyles();
    void registerListStyles();
    void registerRangeStyles();
    void registerTextStyles();

    /// The usual padding: small above and below, and large at the sides.
    kit::Insets gutters() const { return {smallGutterSize, gutterSize, smallGutterSize, gutterSize}; }
    /// The minimum size and the minimum touch size.
    static void setLeastSizes(kit::Control& control, Size size);
    static void setLeastSizes(kit::Control& control, double side, double touchSide);
    void setButtonSpacing(kit::Button& button, double paddingTop, double paddingBottom);
    void setSkinnedButtonStyles(kit::Button& button, const Skins& skins);
    void setColoredDayButtonStyles(kit::Button& button, Color color);
    void setChoiceStyles(kit::Button& button, const Skins& icons);
    void setBaseItemRendererStyles(ItemRenderer& renderer);
    void makeInset(HeaderOrFooterRenderer& renderer) const;
    void setGaugeStyles(kit::ProgressBar& bar, Color background, Color fill);
    void setTrackStyles(kit::Button& track, Size size, double alpha);

    const AssetManager& assetManager_;
    WebSettings webSettings_;
    bool scaleToDPI_;
};

} // namespace quillane::shared
