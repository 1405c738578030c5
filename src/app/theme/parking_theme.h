// The simulator's theme: the shared one, with the format of the factory presets and, in the mobile edition, styles for
// the replay buttons, the driving sliders, the file list and the preset name field.
#pragma once

#include "shared/theme/brevantis_theme.h"

namespace quillane::app {

class ParkingTheme final : public shared::BrevantisTheme {
public:
    // The mobile edition's own style names
    static constexpr std::string_view STYLE_NAME_PAUSE_PLAY_BUTTON = "styleNamePausePlayButton";
    static constexpr std::string_view STYLE_NAME_STOP_BUTTON = "styleNameStopButton";
    static constexpr std::string_view STYLE_NAME_REWIND_BUTTON = "styleNameRewindButton";
    static constexpr std::string_view STYLE_NAME_LARGE_ITALIC_LABEL = "styleNameLargeItalicLabel";
    static constexpr std::string_view STYLE_NAME_NO_BACKGROUND_LIST = "styleNameNoBackgroundList";
    static constexpr std::string_view STYLE_NAME_STEERING_SLIDER_NUB = "styleNameSteeringSliderNub";
    static constexpr std::string_view STYLE_NAME_ACCELERATION_SLIDER_NUB = "styleNameAccelerationSliderNub";
    static constexpr std::string_view STYLE_NAME_PRESET_NAME_TEXT_INPUT = "styleNamePresetNameTextInput";

    /// Makes the theme of the run, which the kit keeps. The application's atlas must have been loaded into `assets`.
    static ParkingTheme& install(const AssetManager& assets, bool scaleToDPI = true);

    /// For the rows of the factory presets. Throws an IllegalOperationError before `install`.
    static const TextFormat& presetElementFormat();

    /// Sets nothing up; see `install`.
    explicit ParkingTheme(const AssetManager& assets, bool scaleToDPI = true);

protected:
    void initializeFonts() override;
    void initializeTextures() override;
    void initializeStyleProviders() override;

    // In the web edition each of these is the base theme's
    kit::Skin transportIcon(std::string_view textureName) const override;
    void setPickerListButtonStyles(kit::Button& button) override;
    void setSliderNubStyles(kit::Button& button) override;
    void setRoundButtonStyles(kit::Button& button) override;

private:
    void setLargeItalicLabelStyles(kit::Label& label);
    void setNoBackgroundListStyles(kit::Scroller& list);
    void setSteeringSliderNubStyles(kit::Button& button);
    void setAccelerationSliderNubStyles(kit::Button& button);
    void setPresetNameTextInputStyles(kit::TextInput& input);
    void setNubWithIcon(kit::Button& button, std::string_view textureName);
    double nubSide() const;

    TextFormat presetElementFormat_;
    TextFormat largeItalicDarkElementFormat_;
    TextFormat customTextInputFormat_;
};

} // namespace quillane::app
