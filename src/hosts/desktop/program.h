// The desktop program of the edition that includes this, for its main function and for the benchmark.
#pragma once

#include <future>
#include <memory>

#include "app/launch.h"
#include "app/preloader.h"
#include "embedded/art.h"
#include "hosts/desktop/desktop_host.h"
#include "platform/display/image_file.h"

namespace quillane::hosts {

inline WindowOptions programWindow() {
    return {.title = std::string(app::AppConstants::TITLE),
            .icon = embedded::ICON_PNG,
            .width = app::AppConstants::STAGE_WIDTH,
            .height = app::AppConstants::STAGE_HEIGHT,
            .samples = app::Preloader::ANTI_ALIASING};
}

/// Returns with the splash screen showing. Throws what DesktopHost does.
inline std::unique_ptr<DesktopHost> startProgram() {
    // Loading the graphics driver takes longer than decoding the splash picture, and uses only one core.
    const auto splash = std::make_shared<std::future<Bitmap>>(std::async(decodeImageFile, embedded::SPLASH_JPG));
    auto desktop = std::make_unique<DesktopHost>(programWindow(), app::AppConstants::VERSION);
    offerDecodedImage(embedded::SPLASH_JPG, [splash] { return splash->get(); });
    desktop->start(app::launch);
    return desktop;
}

} // namespace quillane::hosts
