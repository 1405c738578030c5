// The desktop program of either edition.

#include <csignal>
#include <cstdlib>

#include "hosts/common/system.h"
#include "hosts/desktop/program.h"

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
    surviveFailedWrites();
    catchRequestsToEnd();
    try {
        const auto desktop = startProgram();
        while (!isAskedToEnd && desktop->step()) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        printLogLine(concat(app::AppConstants::TITLE, " cannot run. ", error.what()));
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace quillane::hosts

int main() {
    return quillane::hosts::run();
}
