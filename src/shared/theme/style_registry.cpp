// Which style function each kind of control takes by default, and which for each style name.
#include "platform/kit/alert.h"
#include "platform/kit/check.h"
#include "platform/kit/label.h"
#include "platform/kit/passive/callout.h"
#include "platform/kit/passive/drawers.h"
#include "platform/kit/passive/grouped_list.h"
#include "platform/kit/passive/numeric_stepper.h"
#include "platform/kit/passive/page_indicator.h"
#include "platform/kit/passive/panel.h"
#include "platform/kit/passive/radio.h"
#include "platform/kit/passive/scroll_text.h"
#include "platform/kit/passive/spinner_list.h"
#include "platform/kit/passive/tab_bar.h"
#include "platform/kit/passive/toggle_switch.h"
#include "platform/kit/picker_list.h"
#include "platform/kit/progress_bar.h"
#include "platform/kit/simple_scroll_bar.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"
#include "shared/theme/base_brevantis_theme.h"

namespace quillane::shared {

using Self = BaseBrevantisTheme;
using Row = kit::GroupedListItemRenderer;
using Caption = kit::GroupedListHeaderOrFooterRenderer;

// Fills the tables that link a kind of control, and optionally a style name, to a style function.
// No style function runs here; only pointers to members are handed over. No kind is given the same
// name constant twice across these calls, so none is meant to override another. A new style needs
// an entry in one of them to be found.
void BaseBrevantisTheme::initializeStyleProviders() {
    registerButtonStyles();
    registerToggleButtonStyles();
    registerLabelStyles();
    registerContainerStyles();
    registerListStyles();
    registerRangeStyles();
    registerTextStyles();
}

// Covers the buttons that screens ask for by name, together with checks and radios. Buttons that
// are parts of other controls are registered beside those controls further down.
void BaseBrevantisTheme::registerButtonStyles() {
    // The look of a button without a registered name, so a change to this function reaches the
    // most places.
    setDefaultStyle<kit::Button>(&Self::setButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_SELECTED_BUTTON, &Self::setSelectedButtonStyles);
    setStyle<kit::Button>(kit::Button::CALL_TO_ACTION_STYLE_NAME, &Self::setCallToActionButtonStyles);
    setStyle<kit::Button>(kit::Button::QUIET_STYLE_NAME, &Self::setQuietButtonStyles);
    setStyle<kit::Button>(kit::Button::DANGER_STYLE_NAME, &Self::setDangerButtonStyles);
    setStyle<kit::Button>(kit::Button::BACK_STYLE_NAME, &Self::setBackButtonStyles);
    setStyle<kit::Button>(kit::Button::FORWARD_STYLE_NAME, &Self::setForwardButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_PADDED_BUTTON, &Self::setPaddedButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_HYPERLINK_BUTTON, &Self::setLinkButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_LARGE_BUTTON, &Self::setLargeButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_ICON_BUTTON, &Self::setIconButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_RESET_BUTTON, &Self::setResetButtonStyles);
    setStyle<kit::Button>(STYLE_NAME_LIGHT_BUTTON, &Self::setLightButtonStyles);
    // The branch is dropped outside the web edition, but this is not a template, so the compiler
    // still checks it. The names and functions used in it must be declared in both editions.
    if constexpr (IS_WEB) {
        setStyle<kit::Button>(STYLE_NAME_EMPTY_BUTTON, &Self::setEmptyButtonStyles);
        setStyle<kit::Button>(STYLE_NAME_STOP_BUTTON, &Self::setStopButtonStyles);
        setStyle<kit::Button>(STYLE_NAME_REWIND_BUTTON, &Self::setRewindButtonStyles);
    }
    // Check and Radio are registered as kinds of their own with their own functions, and so do not
    // share the button default above.
    setDefaultStyle<kit::Check>(&Self::setCheckStyles);
    setDefaultStyle<kit::Radio>(&Self::setRadioStyles);
}

// Toggle buttons are a separate kind, so a name registered for Button does not serve them. That is
// why the quiet style appears in both lists with the same function. When a button name should work
// on toggles as well, add it here too.
void BaseBrevantisTheme::registerToggleButtonStyles() {
    setDefaultStyle<kit::ToggleButton>(&Self::setButtonStyles);
    setStyle<kit::ToggleButton>(STYLE_NAME_ROUND_BUTTON, &Self::setRoundButtonStyles);
    setStyle<kit::ToggleButton>(STYLE_NAME_DAY_BUTTON, &Self::setDayButtonStyles);
    setStyle<kit::ToggleButton>(STYLE_NAME_OLD_DAY_BUTTON, &Self::setOldDayButtonStyles);
    setStyle<kit::ToggleButton>(kit::Button::QUIET_STYLE_NAME, &Self::setQuietButtonStyles);
    // This name and the thumb and picker button names below are also registered for plain Button,
    // in the container, range and list functions, each time with the same function. The part then
    // looks the same whichever of the two kinds is used for it; change both entries together.
    setStyle<kit::ToggleButton>(kit::ButtonGroup::BUTTON_STYLE_NAME, &Self::setButtonGroupButtonStyles);
    setStyle<kit::ToggleButton>(kit::ToggleSwitch::THUMB_STYLE_NAME, &Self::setSimpleButtonStyles);
    setStyle<kit::ToggleButton>(kit::PickerList::BUTTON_STYLE_NAME, &Self::setPickerListButtonStyles);
    // Tabs are registered for toggle buttons only.
    setStyle<kit::ToggleButton>(kit::TabBar::TAB_STYLE_NAME, &Self::setTabStyles);
    if constexpr (IS_WEB) {
        setStyle<kit::ToggleButton>(STYLE_NAME_PAUSE_PLAY_BUTTON, &Self::setPausePlayButtonStyles);
    }
}

// Ties each label name to a function that replaces the label's whole look. Label names therefore
// do not add up: the bold and centred styles, for example, cannot be joined by applying both, and
// a mix needs a function of its own.
void BaseBrevantisTheme::registerLabelStyles() {
    setDefaultStyle<kit::Label>(&Self::setLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_HEADING_LABEL, &Self::setHeadingLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_LIGHT_HEADING, &Self::setLightHeadingLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_RIGHT_HEADING, &Self::setRightHeadingLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_DETAIL_LABEL, &Self::setDetailLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_CENTER_DETAIL_LABEL, &Self::setCenterDetailLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_CENTER_LABEL, &Self::setCenterLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_RIGHT_LABEL, &Self::setRightLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_LIGHT_LABEL, &Self::setLightLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_TITLE_LABEL, &Self::setTitleLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_LIGHT_TITLE_LABEL, &Self::setLightTitleLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_PANEL_TITLE_LABEL, &Self::setPanelTitleLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_RED_LABEL, &Self::setRedLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_NUMERIC_LABEL, &Self::setNumericLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_ITALIC_LABEL, &Self::setItalicLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_BOLD_LABEL, &Self::setBoldLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_LIGHT_BOLD_LABEL, &Self::setLightBoldLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_BIGGER_BOLD_LABEL, &Self::setBiggerBoldLabelStyles);
    setStyle<kit::Label>(STYLE_NAME_RED_BIGGER_BOLD_LABEL, &Self::setRedBiggerBoldLabelStyles);
    // The only label style here that turns on HTML.
    setStyle<kit::Label>(STYLE_NAME_HTML_LABEL, &Self::setHTMLLabelStyles);
    // Outside this edition the two names have no entry, and the functions for them are not reached
    // through the registry.
    if constexpr (IS_MOBILE) {
        setStyle<kit::Label>(STYLE_NAME_LARGE_BOLD_LABEL, &Self::setLargeBoldLabelStyles);
        setStyle<kit::Label>(STYLE_NAME_RED_LARGE_BOLD_LABEL, &Self::setRedLargeBoldLabelStyles);
    }
}

// Registers containers together with their parts. A part is found by its own kind plus the name
// its container gives it, so an alert needs entries for Header, TextRenderer, ButtonGroup and
// Button besides its own.
void BaseBrevantisTheme::registerContainerStyles() {
    setDefaultStyle<kit::Alert>(&Self::setAlertStyles);
    // Alert and panel headers share one function without a background, while a header on its own
    // takes the default further down.
    setStyle<kit::Header>(kit::Alert::HEADER_STYLE_NAME, &Self::setHeaderWithoutBackgroundStyles);
    setStyle<kit::TextRenderer>(kit::Alert::MESSAGE_STYLE_NAME, &Self::setAlertMessageTextRendererStyles);
    setStyle<kit::ButtonGroup>(kit::Alert::BUTTON_GROUP_STYLE_NAME, &Self::setAlertButtonGroupStyles);
    // This name belongs to the theme, not the kit, so it works only on buttons that the theme has
    // told to carry it. It keeps alert buttons apart from those of an ordinary group.
    setStyle<kit::Button>(THEME_NAME_ALERT_BUTTON_GROUP_BUTTON, &Self::setAlertButtonGroupButtonStyles);

    setDefaultStyle<kit::ButtonGroup>(&Self::setButtonGroupStyles);
    // The Button half of the entry made for toggle buttons in registerToggleButtonStyles.
    setStyle<kit::Button>(kit::ButtonGroup::BUTTON_STYLE_NAME, &Self::setButtonGroupButtonStyles);

    setDefaultStyle<kit::Header>(&Self::setHeaderStyles);
    setDefaultStyle<kit::Panel>(&Self::setPanelStyles);
    setStyle<kit::Header>(kit::Panel::HEADER_STYLE_NAME, &Self::setHeaderWithoutBackgroundStyles);
    // Panel screens have their own header function, so a change to the plain panel header above
    // does not have to affect them.
    setStyle<kit::Header>(kit::Panel::SCREEN_HEADER_STYLE_NAME, &Self::setPanelScreenHeaderStyles);

    setDefaultStyle<kit::ScrollContainer>(&Self::setScrollContainerStyles);
    setStyle<kit::ScrollContainer>(kit::ScrollContainer::TOOLBAR_STYLE_NAME, &Self::setToolbarScrollContainerStyles);
    setDefaultStyle<kit::Callout>(&Self::setCalloutStyles);
    setDefaultStyle<kit::Drawers>(&Self::setDrawersStyles);
    setDefaultStyle<kit::PageIndicator>(&Self::setPageIndicatorStyles);
    setDefaultStyle<kit::TabBar>(&Self::setTabBarStyles);
}

// Several looks here are reached in two steps: the style of the list or bar writes a name into its
// look, and the part is then matched by that name below. If an entry is removed while the name is
// still written, the part falls back to the default look of its kind.
void BaseBrevantisTheme::registerListStyles() {
    setDefaultStyle<kit::SimpleScrollBar>(&Self::setSimpleScrollBarStyles);
    // The name that setSimpleScrollBarStyles chooses for a horizontal bar; the next entry serves
    // the vertical one.
    setStyle<kit::Button>(THEME_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB,
                          &Self::setHorizontalSimpleScrollBarThumbStyles);
    setStyle<kit::Button>(THEME_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB, &Self::setVerticalSimpleScrollBarThumbStyles);

    // The function takes a Scroller, so it may use only what lists share with other scrollers.
    setDefaultStyle<kit::List>(&Self::setListStyles);
    setDefaultStyle<kit::SpinnerList>(&Self::setSpinnerListStyles);
    setDefaultStyle<ItemRenderer>(&Self::setItemRendererStyles);
    // Accessory and icon texts are bare text renderers, so their entries are under TextRenderer
    // and not under Label.
    setStyle<kit::TextRenderer>(ItemRenderer::ACCESSORY_LABEL_STYLE_NAME,
                                &Self::setItemRendererAccessoryLabelRendererStyles);
    setStyle<kit::TextRenderer>(ItemRenderer::ICON_LABEL_STYLE_NAME, &Self::setItemRendererIconLabelStyles);

    setDefaultStyle<kit::PickerList>(&Self::setPickerListStyles);
    // Same function as the toggle button entry for this name.
    setStyle<kit::Button>(kit::PickerList::BUTTON_STYLE_NAME, &Self::setPickerListButtonStyles);
    setStyle<ItemRenderer>(THEME_NAME_PICKER_LIST_ITEM_RENDERER, &Self::setPickerListItemRendererStyles);

    setDefaultStyle<kit::GroupedList>(&Self::setGroupedListStyles);
    setStyle<kit::GroupedList>(kit::GroupedList::INSET_STYLE_NAME, &Self::setInsetGroupedListStyles);
    // Rows of a plain grouped list look like those of an ordinary list because both defaults point
    // to one function. A change to it shows in both.
    setDefaultStyle<Row>(&Self::setItemRendererStyles);
    // The name without a place in it is the middle row's; the first, last and single rows have
    // names of their own.
    setStyle<Row>(Row::INSET_STYLE_NAME, &Self::setInsetGroupedListMiddleItemRendererStyles);
    setStyle<Row>(Row::INSET_FIRST_STYLE_NAME, &Self::setInsetGroupedListFirstItemRendererStyles);
    setStyle<Row>(Row::INSET_LAST_STYLE_NAME, &Self::setInsetGroupedListLastItemRendererStyles);
    setStyle<Row>(Row::INSET_SINGLE_STYLE_NAME, &Self::setInsetGroupedListSingleItemRendererStyles);
    // Headers and footers are one kind of control. The default is the header's look, so a footer
    // must carry its name to be styled as one.
    setDefaultStyle<Caption>(&Self::setGroupedListHeaderRendererStyles);
    setStyle<Caption>(Caption::FOOTER_STYLE_NAME, &Self::setGroupedListFooterRendererStyles);
    setStyle<Caption>(Caption::INSET_HEADER_STYLE_NAME, &Self::setInsetGroupedListHeaderRendererStyles);
    setStyle<Caption>(Caption::INSET_FOOTER_STYLE_NAME, &Self::setInsetGroupedListFooterRendererStyles);
}

// Registers bars, sliders and switches with their thumbs and tracks. The thumbs and tracks are
// buttons, so they need Button entries under the names that the sliders and switches use.
void BaseBrevantisTheme::registerRangeStyles() {
    setDefaultStyle<kit::ProgressBar>(&Self::setProgressBarStyles);
    setStyle<kit::ProgressBar>(STYLE_NAME_BAR_GAUGE, &Self::setBarGaugeProgressBarStyles);
    setStyle<kit::ProgressBar>(STYLE_NAME_RED_BAR_GAUGE, &Self::setRedBarGaugeProgressBarStyles);

    setDefaultStyle<kit::Slider>(&Self::setSliderStyles);
    // The web edition gives the slider a nub of its own; otherwise the thumb takes the same simple
    // button style as the toggle switch thumb.
    setStyle<kit::Button>(kit::Slider::THUMB_STYLE_NAME,
                          byEdition(&Self::setSliderNubStyles, &Self::setSimpleButtonStyles));
    // All four entries are needed, because setSliderStyles may write any of these names depending
    // on direction.
    setStyle<kit::Button>(THEME_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, &Self::setHorizontalSliderMinimumTrackStyles);
    setStyle<kit::Button>(THEME_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK, &Self::setHorizontalSliderMaximumTrackStyles);
    setStyle<kit::Button>(THEME_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, &Self::setVerticalSliderMinimumTrackStyles);
    setStyle<kit::Button>(THEME_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK, &Self::setVerticalSliderMaximumTrackStyles);

    setDefaultStyle<kit::ToggleSwitch>(&Self::setToggleSwitchStyles);
    // Repeats for Button what registerToggleButtonStyles sets for toggle buttons.
    setStyle<kit::Button>(kit::ToggleSwitch::THUMB_STYLE_NAME, &Self::setSimpleButtonStyles);
    setStyle<kit::Button>(kit::ToggleSwitch::ON_TRACK_STYLE_NAME, &Self::setToggleSwitchTrackStyles);
}

// Registers the controls that hold typed or scrolling text. TextInput, TextArea and ScrollText
// each have their own default, and the names apply to TextInput alone: a red or untextured text
// area would need its own entry.
void BaseBrevantisTheme::registerTextStyles() {
    setDefaultStyle<kit::TextInput>(&Self::setTextInputStyles);
    setStyle<kit::TextInput>(STYLE_NAME_RED_INPUT, &Self::setRedTextInputStyles);
    setStyle<kit::TextInput>(STYLE_NAME_UNTEXTURED_TEXT_INPUT, &Self::setUntexturedTextInputStyles);
    setStyle<kit::TextInput>(kit::TextInput::SEARCH_STYLE_NAME, &Self::setSearchTextInputStyles);
    setDefaultStyle<kit::TextArea>(&Self::setTextAreaStyles);
    setDefaultStyle<kit::ScrollText>(&Self::setScrollTextStyles);

    setDefaultStyle<kit::NumericStepper>(&Self::setNumericStepperStyles);
    // The field inside a stepper is a TextInput, so without this entry it would take the ordinary
    // input look.
    setStyle<kit::TextInput>(kit::NumericStepper::TEXT_INPUT_STYLE_NAME, &Self::setNumericStepperTextInputStyles);
    // Both stepper buttons use one function, so a change to it reaches the two of them; to make
    // them differ, give one its own function.
    setStyle<kit::Button>(kit::NumericStepper::DECREMENT_BUTTON_STYLE_NAME, &Self::setNumericStepperButtonStyles);
    setStyle<kit::Button>(kit::NumericStepper::INCREMENT_BUTTON_STYLE_NAME, &Self::setNumericStepperButtonStyles);
}

} // namespace quillane::shared
