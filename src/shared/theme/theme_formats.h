// The faces and the text formats of the base theme.
#pragma once

#include <string_view>

#include "platform/display/text_format.h"

namespace quillane::shared {

// The faces are ready as soon as the struct is constructed, but the formats stay at their defaults
// until initializeFonts assigns them. A new format needs both a field here and a line there.
struct ThemeFormats {
    static constexpr std::string_view FONT_NAME = "OpenSans";
    static constexpr std::string_view LIGHT_FONT_NAME = "OpenSansLight";
    static constexpr std::string_view LIGHT_FONT_NAME_CFF = "OpenSansLightItalic";
    static constexpr std::string_view BOLD_FONT_NAME = "OpenSansBold";
    static constexpr std::string_view ITALIC_FONT_NAME = "OpenSansItalic";

    // The two optional flags of fontFace ask for bold and for italic, in that order.
    FontFace regularFontDescription = fontFace(FONT_NAME);
    // Bold text keeps the family name of the regular face and sets the bold flag, whereas the
    // extra bold face below names the bold family and sets the flag as well.
    FontFace boldFontDescription = fontFace(FONT_NAME, true);
    FontFace liteFontDescription = fontFace(LIGHT_FONT_NAME);
    FontFace italicFontDescription = fontFace(ITALIC_FONT_NAME, false, true);
    FontFace extraBoldFontDescription = fontFace(BOLD_FONT_NAME, true);
    // The prompt uses the light italic family, and no other face here does.
    FontFace promptFontDescription = fontFace(LIGHT_FONT_NAME_CFF, false, true);

    // Titles and the labels of controls
    TextFormat headerElementFormat;
    // Dark and light in these names describe the colour of the text, not of the surface behind it.
    TextFormat darkUIElementFormat;
    TextFormat lightUIElementFormat;
    TextFormat selectedUIElementFormat;
    TextFormat lightUIDisabledElementFormat;
    // Dark and light labels have separate disabled colours, so the two disabled formats are not
    // interchangeable.
    TextFormat darkUIDisabledElementFormat;
    TextFormat redElementFormat;
    // The medium formats take the mean of the regular and large sizes, which is not stored as a
    // size of its own.
    TextFormat mediumUIDarkElementFormat;
    TextFormat mediumUILightElementFormat;
    TextFormat redMediumUIDarkElementFormat;
    TextFormat extraBoldElementFormat;
    TextFormat largeUIDarkElementFormat;
    TextFormat largeUILightElementFormat;
    TextFormat largeUIRedElementFormat;
    TextFormat largeUISelectedElementFormat;
    TextFormat largeUIDarkDisabledElementFormat;
    TextFormat largeUILightDisabledElementFormat;
    TextFormat extraLargeBoldDarkElementFormat;
    TextFormat extraLargeBoldLightElementFormat;

    // Running text
    TextFormat smallDarkElementFormat;
    TextFormat smallLightElementFormat;
    TextFormat smallDisabledElementFormat;
    // This has the size and colour of darkUIElementFormat but in the regular face.
    TextFormat darkElementFormat;
    TextFormat lightElementFormat;
    TextFormat disabledElementFormat;
    TextFormat linkFormat;
    TextFormat liteDarkElementFormat;
    TextFormat italicElementFormat;
    TextFormat mediumDarkElementFormat;
    TextFormat mediumLightElementFormat;
    TextFormat largeDarkElementFormat;
    TextFormat largeLightElementFormat;
    TextFormat largeDisabledElementFormat;

    // Editors and scrolling text
    TextFormat promptFormat;
    TextFormat inputFormat;
    TextFormat redInputFormat;
    TextFormat scrollTextTextFormat;
    // The scroll text and text area styles pass this second, after the normal format.
    TextFormat scrollTextDisabledTextFormat;
};

} // namespace quillane::shared
