// The desktop program of either edition.

#include <csignal>
#include <cstdlib>

#include "app/launch.h"
#include "app/preloader.h"
#include "embedded/art.h"
#include "hosts/common/system.h"
#include "hosts/desktop/desktop_host.h"

namespace quillane::hosts {
namespace {

volatile std::sig_atomic_t isAskedToEnd = false;

/// The program then ends between two frames, as when its window is closed, and writes its store.
void catchRequestsToEnd() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        const auto previous = std::signal(number, [](int) { isAskedToEnd = true; });
        if (previous == SIG_IGN) std::signal(number, SIG_IGN); // as under nohup
    }
}

int run() {
    using app::AppConstants;

    surviveFailedWrites();
    catchRequestsToEnd();
    try {
        DesktopHost desktop({.title = std::string(AppConstants::TITLE),
                             .icon = embedded::ICON_PNG,
                             .width = AppConstants::STAGE_WIDTH,
                             .height = AppConstants::STAGE_HEIGHT,
                             .samples = app::Preloader::ANTI_ALIASING},
                            AppConstants::VERSION);
        desktop.start(app::launch);
        while (!isAskedToEnd && desktop.step()) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        printLogLine(concat(AppConstants::TITLE, " cannot run. ", error.what()));
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace quillane::hosts

int main() {
    return quillane::hosts::run();
}
