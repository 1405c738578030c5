// The pictures of the base theme, and the grids along which they are sliced. The art must match these grids.
#pragma once

#include "platform/display/slice_image.h"

namespace quillane::shared {

// The constants describe the art and the fields hold it. The fields stay empty until
// initializeTextures fills them, so styles must not read them earlier.
struct ThemeSkins {
    // A grid gives the left, top, width and height of the part that stretches. Here the first 5
    // units across and down stay fixed, the part from 5 to 27 stretches, and whatever lies beyond
    // is the opposite border.
    static constexpr Rect DEFAULT_SCALE9_GRID{5, 5, 22, 22};
    static constexpr Rect BUTTON_SCALE9_GRID{5, 5, 50, 50};
    static constexpr Rect BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
    // Just 2 units of the width stretch, from 13 to 15, so detail on either side of that strip
    // keeps its shape however wide the row becomes.
    static constexpr Rect ITEM_RENDERER_SCALE9_GRID{13, 0, 2, 82};
    // The fixed 13 units at the top hold the upper corners of the group.
    static constexpr Rect INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
    // The top is 0 because this row continues the one above it and has no upper corners. The
    // stretching part ends at 75, and the lower corners lie below that.
    static constexpr Rect INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
    // A lone row needs both ends: its top border is that of the first row, and 13 + 62 makes 75,
    // where the last row's stretching part ends too.
    static constexpr Rect INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
    static constexpr Rect TAB_SCALE9_GRID{19, 19, 50, 50};
    // The length of the first cap, and that of the middle
    static constexpr double BACK_BUTTON_SCALE3_REGION1 = 24, BACK_BUTTON_SCALE3_REGION2 = 6;
    // Set against the back button, the long cap moves to the far end: the first 12 units are cap
    // and middle, and the rest stays fixed.
    static constexpr double FORWARD_BUTTON_SCALE3_REGION1 = 6, FORWARD_BUTTON_SCALE3_REGION2 = 6;
    static constexpr double SCROLL_BAR_THUMB_REGION1 = 5, SCROLL_BAR_THUMB_REGION2 = 14;

    // Backgrounds
    SlicedTexture backgroundSkinTextures;
    // The text area styles use this as the normal background, with the disabled and focused ones
    // below for the other states.
    SlicedTexture backgroundInsetSkinTextures;
    SlicedTexture backgroundDisabledSkinTextures;
    SlicedTexture backgroundFocusedSkinTextures;
    SlicedTexture backgroundPopUpSkinTextures;
    // This one is kept whole, without a grid, unlike the other backgrounds.
    TexturePtr headerBackgroundSkinTexture;

    // Buttons and tabs
    SlicedTexture buttonUpSkinTextures;
    SlicedTexture buttonDownSkinTextures;
    SlicedTexture buttonDisabledSkinTextures;
    SlicedTexture buttonSelectedUpSkinTextures;
    // The stepper buttons also use this skin, for their selected and disabled state.
    SlicedTexture buttonSelectedDisabledSkinTextures;
    SlicedTexture buttonCallToActionUpSkinTextures;
    SlicedTexture buttonCallToActionDownSkinTextures;
    SlicedTexture buttonDangerUpSkinTextures;
    SlicedTexture buttonDangerDownSkinTextures;
    SlicedTexture buttonBackUpSkinTextures;
    SlicedTexture buttonBackDownSkinTextures;
    SlicedTexture buttonBackDisabledSkinTextures;
    SlicedTexture buttonForwardUpSkinTextures;
    SlicedTexture buttonForwardDownSkinTextures;
    SlicedTexture buttonForwardDisabledSkinTextures;
    SlicedTexture tabDownSkinTextures;
    SlicedTexture tabSelectedSkinTextures;
    SlicedTexture tabSelectedDisabledSkinTextures;

    // Rows and scroll bars
    SlicedTexture itemRendererUpSkinTextures;
    SlicedTexture itemRendererSelectedSkinTextures;
    SlicedTexture insetItemRendererFirstUpSkinTextures;
    SlicedTexture insetItemRendererFirstSelectedSkinTextures;
    SlicedTexture insetItemRendererLastUpSkinTextures;
    SlicedTexture insetItemRendererLastSelectedSkinTextures;
    SlicedTexture insetItemRendererSingleUpSkinTextures;
    SlicedTexture insetItemRendererSingleSelectedSkinTextures;
    SlicedTexture horizontalScrollBarThumbSkinTextures;
    SlicedTexture verticalScrollBarThumbSkinTextures;

    // Icons
    TexturePtr pickerListButtonIconTexture;
    TexturePtr pickerListButtonIconDisabledTexture;
    TexturePtr pickerListItemSelectedIconTexture;
    // The up, down and disabled radio icons are filled from background pictures, and the selected
    // ones have art of their own.
    TexturePtr radioUpIconTexture;
    TexturePtr radioDownIconTexture;
    TexturePtr radioDisabledIconTexture;
    TexturePtr radioSelectedUpIconTexture;
    TexturePtr radioSelectedDownIconTexture;
    TexturePtr radioSelectedDisabledIconTexture;
    // The two disabled check icons come from the theme's atlas, while the other four come from the
    // application's, further down.
    TexturePtr checkDisabledIconTexture;
    TexturePtr checkSelectedDisabledIconTexture;
    TexturePtr pageIndicatorNormalSkinTexture;
    TexturePtr pageIndicatorSelectedSkinTexture;
    TexturePtr searchIconTexture;
    TexturePtr searchIconDisabledTexture;
    TexturePtr calloutTopArrowSkinTexture;
    TexturePtr calloutRightArrowSkinTexture;
    TexturePtr calloutBottomArrowSkinTexture;
    TexturePtr calloutLeftArrowSkinTexture;

    // From the application's atlas
    SlicedTexture textInputTexture;
    // It shares one grid with the normal text input picture, so the two must be drawn to the same
    // size and borders.
    SlicedTexture textInputFocusedTexture;
    TexturePtr dropdownIconTexture;
    TexturePtr roundButtonTexture;
    TexturePtr checkUpIconTexture;
    // Filled with the same texture as the up icon.
    TexturePtr checkDownIconTexture;
    TexturePtr checkSelectedUpIconTexture;
    TexturePtr checkSelectedDownIconTexture;
    // One arrow serves both stepper buttons, mirrored for the decrement one.
    TexturePtr arrowTexture;
    TexturePtr sliderNubTexture; // in the mobile edition, left to the application's theme
    TexturePtr emptyTexture;
};

} // namespace quillane::shared
