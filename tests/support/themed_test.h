// The fixture of an edition's tests that show controls as the learner sees them.
#pragma once

#include "app/theme/parking_theme.h"
#include "support/app_textures.h"

namespace quillane {

/// Starts with the application's pictures loaded and the theme installed, on a small screen.
class ThemedTest : public EngineTest {
protected:
    // Diagonals, in inches
    static constexpr double SMALL_SCREEN = 5, MEDIUM_SCREEN = 7, LARGE_SCREEN = 10;

    ThemedTest() { installTheme(); }

    /// Starts a new run on a screen of that diagonal. Let go of the old run's objects first.
    void restartOn(double inches) {
        device.setDiagonal(inches);
        startEngine();
        installTheme();
    }

    void installTheme() {
        loadAppTextures(*this);
        app::ParkingTheme::install(framework::AssetLoader::assets(), false);
    }
};

} // namespace quillane
