/*
 * Takes the readings that need a real window and GL context: when the first picture is there, the
 * peak of memory, and the work done while nothing changes. openEmptyWindow() gives the baseline
 * against which startProgram() is judged. Their "shown" is a moment on the clock, not a duration;
 * the caller subtracts the moment of the start.
 */
#include <fstream>

#include <GLES2/gl2.h>

#include "hosts/desktop/program.h"
#include "pilot.h"
#include "probes.h"

namespace quillane::bench {

namespace {

/// When all that has been drawn is really there: the driver works on after a swap.
double timeShown() {
    glFinish();
    return now();
}

// Reads on word by word to the label, whose next word is the figure: "VmHWM: 81234 kB" gives
// 83183616 bytes. Without the label the stream has failed by then, and the function throws.
double peakMemory() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    if (double kibibytes = 0; status >> kibibytes) return kibibytes * 1024;
    throw Error("The system does not tell the peak of memory");
}

} // namespace

Readings openEmptyWindow() {
    hosts::WindowOptions options = hosts::programWindow();
    options.icon = {};
    const hosts::SdlWindow window(options);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    const double shown = timeShown();
    return {{"shown", shown}, {"memory", peakMemory()}};
}

Readings startProgram() {
    const auto desktop = hosts::startProgram();
    const double shown = timeShown();

    // The checks and the short drive come after the clock was read, so they add nothing to
    // "shown", but the drive does count towards the memory.
    Pilot pilot(desktop->engine(), [&desktop] { desktop->step(); });
    const bool isLoading = pilot.sees("Loading...") || !pilot.sees("Start");
    if (isLoading || desktop->drawCount() == 0) throw Error("The splash screen does not show");
    pilot.pressStart();
    pilot.setOff();
    pilot.drive(5);
    glFinish();
    return {{"shown", shown}, {"memory", peakMemory()}};
}

Readings standIdle() {
    const auto desktop = hosts::startProgram();
    Pilot pilot(desktop->engine(), [&desktop] { desktop->step(); });
    double draws = 0, busy = 0, elapsed = 0;
    // Lets the view settle for a tenth of a second and finishes pending GL work, so that neither
    // counts as idle work. The three stretches add up in the same totals.
    const auto watch = [&] {
        pilot.wait(FRAMES_PER_SECOND / 10);
        glFinish();
        const int drawsBefore = desktop->drawCount();
        const double start = now();
        // The processor time of the whole process, other threads included. Set against wall time,
        // 0.09 s in 2.25 s makes a share of 0.04.
        busy += secondsTakenBy([&] { pilot.wait(FRAMES_PER_SECOND * 3 / 4); }, CLOCK_PROCESS_CPUTIME_ID);
        elapsed += now() - start;
        draws += desktop->drawCount() - drawsBefore;
    };

    watch(); // the splash screen
    pilot.pressStart();
    watch(); // the setup view
    pilot.setOff();
    pilot.letGo();
    pilot.wait(FRAMES_PER_SECOND); // for the hint to fade
    watch();                       // a drive in which the rig stands
    // Otherwise the third stretch would have measured some other view.
    if (pilot.scene().state() != app::GameState::DRIVING) throw Error("The drive has not begun");
    return {{"draws", draws}, {"busy", busy / elapsed}, {"seconds", elapsed}};
}

} // namespace quillane::bench
