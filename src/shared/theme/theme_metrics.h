// The sizes from which every style takes its own. Each is a whole number of stage units, held as a real because the
// styles halve and quarter them.
#pragma once

namespace quillane::shared {

struct ThemeMetrics {
    double gridSize = 0; // the least touch area, and a row of a list
    double smallGutterSize = 0;
    double gutterSize = 0;
    double controlSize = 0;
    double smallControlSize = 0;
    double popUpFillSize = 0; // the largest alert
    double calloutBackgroundMinSize = 0;
    double scrollBarGutterSize = 0;
    double wideControlSize = 0; // a text input or a track
};

struct FontSizes {
    double smallFontSize = 0;
    double regularFontSize = 0;
    double largeFontSize = 0;
    double extraLargeFontSize = 0;
};

} // namespace quillane::shared
