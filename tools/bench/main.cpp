// Measures both editions of the real program, and prints each figure beside its goal. A missed goal is no failure:
// the exit status is 1 only if something could not be measured.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/runtime/scheduler.h"
#include "prober.h"

namespace quillane::bench {
namespace {

constexpr const char* USAGE = R"(Usage: bench

Takes no arguments and needs no display. Its windows are SDL's invisible ones, unless SDL_VIDEODRIVER names another
driver (x11, wayland), and its stores lie under TMPDIR. The figures are best taken on a quiet machine.
)";

// Decimal megabytes: the 40 MB goal is 40000000 bytes.
constexpr double MB = 1e6;

struct Edition {
    const char* name;
    Readings lot, hour, work, idle, empty, start, flush;
};

/// For about that long, so that a slow machine does not stretch the benchmark; and an odd number of times, so that the
/// runs have a middle one.
void repeatFor(double seconds, auto&& run) {
    // The clock is looked at after the first run and then after every two more. Runs of 2 s with a
    // limit of 3.5 s are made three times; a first run that outlasts the limit stays the only one.
    const double end = now() + seconds;
    for (run(); now() < end; run()) run();
}

// The two moments must come from the same clock for their difference to be the time of the start.
Readings timeStart(const Prober& prober, const std::string& probe) {
    const Readings run = prober.run(probe);
    return {{"time", run.at("shown") - run.at("begun")}, {"memory", run.at("memory")}};
}

Edition measure(const char* name) {
    const Prober prober(name);
    // The lot probe must stay first, since it chooses the lot in which the others drive.
    // Designated initialisers are evaluated in the order written.
    Edition edition{.name = name, .lot = prober.run("lot"), .work = prober.run("work"), .idle = prober.run("idle")};

    std::vector<Readings> hours, empties, starts;
    repeatFor(3.5, [&] { hours.push_back(prober.run("hour")); });
    // By turns, so that whatever else the machine does weighs on both alike.
    repeatFor(7, [&] {
        empties.push_back(timeStart(prober, "empty"));
        starts.push_back(timeStart(prober, "start"));
    });
    edition.hour = medians(hours);
    edition.empty = medians(empties);
    edition.start = medians(starts);
    // This probe leaves its ten recordings in the store, so nothing else is measured after it.
    edition.flush = prober.run("flush");
    return edition;
}

// Each of these prints a figure, and tells whether it meets its goal.

bool printFrame(const Edition& edition) {
    const double frame = edition.hour.at("frame"), slowing = edition.hour.at("slowing");
    std::printf(
        "%.0f times real time (%.1f microseconds, %.0f parked trailers); %+.0f%% after an hour, by turns; "
        "medians of %.0f one-second samples",
        SECONDS_PER_FRAME / frame, frame * 1e6, edition.lot.at("trailers"), slowing * 100, edition.hour.at("samples"));
    // The first part compares the time that a frame stands for with the time it took: at 60 frames
    // a second, 200 times means about 83 microseconds. The absolute value makes a drive that
    // quickens by more than 20% miss as well, since the two halves should agree.
    return SECONDS_PER_FRAME / frame >= 200 && std::abs(slowing) <= 0.2;
}

bool printAllocations(const Edition& edition) {
    const Readings& work = edition.work;
    std::printf("%.0f driving and %.0f replaying, in %.0f frames of each; %.0f for the recording's growth",
                work.at("driving"), work.at("replay"), work.at("frames"), work.at("growth"));
    // Counts are not negative, so the sum is zero only if both are. The growth is printed but not
    // judged.
    return work.at("driving") + work.at("replay") == 0;
}

bool printDrawCalls(const Edition& edition) {
    std::printf("%.0f", edition.work.at("calls"));
    return edition.work.at("calls") <= 8;
}

bool printIdle(const Edition& edition) {
    const Readings& idle = edition.idle;
    std::printf("%.0f in %.1f s; busy for %.1f%% of the time", idle.at("draws"), idle.at("seconds"),
                idle.at("busy") * 100);
    return idle.at("draws") == 0 && idle.at("busy") <= 0.05;
}

// Returns the unrounded ratio for the caller to judge: 1.504 prints as 1.50 and still misses a
// goal of 1.5.
double printRatio(double seconds, double plainSeconds) {
    std::printf("%.2f times (%.1f ms against %.1f ms)", seconds / plainSeconds, seconds * 1e3, plainSeconds * 1e3);
    return seconds / plainSeconds;
}

bool printStart(const Edition& edition) {
    const double ratio = printRatio(edition.start.at("time"), edition.empty.at("time"));
    // timeStart() gives no "runs"; that reading comes from medians().
    std::printf(", medians of %.0f runs", edition.start.at("runs"));
    return ratio <= 1.5;
}

// What the window and its GL context take by themselves is subtracted: 95 MB against 60 MB counts
// as 35 and meets the goal.
bool printMemory(const Edition& edition) {
    const double program = edition.start.at("memory") / MB, empty = edition.empty.at("memory") / MB;
    std::printf("%.1f MB more (%.1f MB against %.1f MB)", program - empty, program, empty);
    return program - empty <= 40;
}

// Both times are medians over the same samples, in which the two kinds of write took turns.
bool printFlush(const Edition& edition) {
    const double ratio = printRatio(edition.flush.at("flush"), edition.flush.at("plain"));
    std::printf(" for %.1f MB", edition.flush.at("size") / MB);
    return ratio <= 3;
}

// The function prints its figure without ending the line, because report() adds the verdict to it.
struct Figure {
    const char* title;
    const char* goal;
    bool (*print)(const Edition&);
};

// Printed in this order. The limits stand twice, in the goal's words here and in the comparison of
// the print function, and have to be changed together.
constexpr Figure FIGURES[] = {
    {"A whole driving frame on the headless host, in the fullest lot",
     "200 times real time or better; the same within 20% an hour into a drive", printFrame},
    {"Heap allocations in steady driving and replay frames", "none but the recording's growth", printAllocations},
    {"Draw calls in the driving view", "8 at most", printDrawCalls},
    {"Frames drawn while nothing changes", "none, and the process sleeps between frames (busy for 5% at most)",
     printIdle},
    {"Start to the splash screen, against an empty SDL window with the same GL context", "1.5 times at most",
     printStart},
    {"Peak memory from the start into a drive, against that empty window", "40 MB more at most", printMemory},
    {"A flush with ten slots of ten-minute replays, against a plain write and sync of the same bytes",
     "3 times at most", printFlush},
};

void report(const std::vector<Edition>& editions) {
    for (const Figure& figure : FIGURES) {
        std::printf("\n%s\n    goal    %s\n", figure.title, figure.goal);
        for (const Edition& edition : editions) {
            std::printf("    %-8s", edition.name);
            // The figure is printed while the argument is worked out, so it lands before the
            // verdict, and puts ends the line.
            std::puts(figure.print(edition) ? ": met" : ": MISSED");
        }
    }
}

} // namespace
} // namespace quillane::bench

int main(int count, char**) {
    using namespace quillane::bench;
    if (count > 1) {
        std::fputs(USAGE, stderr);
        return EXIT_FAILURE;
    }
    try {
        std::fputs("Measuring; it takes under a minute.\n", stderr);
        // The list is evaluated from left to right, so one edition is finished before the other
        // begins. Nothing is reported until both are measured: a probe that fails leaves only its
        // message on stderr.
        report({measure("web"), measure("mobile")});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
