/*
 * Runs the program without a window, a frame at a time, and measures driving time, allocations,
 * draw calls and the flush of the store. Each Run launches the program and brings it to the setup
 * view. What one Run saves reaches the next through the store, which is how chooseFullestLot()
 * tries the lots in turn and leaves the fullest one chosen.
 */
#include <fcntl.h>
#include <unistd.h>

#include <bit>

#include "allocations.h"
#include "app/launch.h"
#include "app/obstacles/obstacle_trailer_collection.h"
#include "app/preloader.h"
#include "app/save.h"
#include "app/scenarios/scenarios.h"
#include "hosts/common/file_storage.h"
#include "hosts/common/system.h"
#include "hosts/desktop/user_folders.h"
#include "hosts/headless/driver.h"
#include "pilot.h"
#include "probes.h"
#include "twin.h"

namespace quillane::bench {

using app::Save;

namespace {

constexpr int SECOND = FRAMES_PER_SECOND, MINUTE = 60 * SECOND;

/// The program, brought to its setup view.
struct Run {
    Run() { pilot.pressStart(); }

    Engine& launch() {
        driver.storage = &storage;
        driver.isMultisampled = app::Preloader::ANTI_ALIASING > 0;
        driver.startEngine(app::AppConstants::STAGE_WIDTH, app::AppConstants::STAGE_HEIGHT);
        app::launch();
        driver.engine().reportLoadComplete();
        return driver.engine();
    }

    // Fetches the draw list as well, so that its cost counts in the frame. Rendering is left to
    // drawCalls().
    void runFrame() {
        driver.frames();
        driver.engine().drawList();
    }

    int drawCalls() {
        driver.render();
        return driver.offscreen().renderer().drawCallCount();
    }

    // The order of these members matters: each initialiser uses those above it, and the pilot's
    // calls launch(), which needs both the storage and the driver. The driver and the pilot keep
    // pointers into this object, so a Run must stay where it was made.
    std::string folder = hosts::findStoreFolder(app::AppConstants::VERSION);
    hosts::FileStorage storage{folder};
    hosts::Driver driver{hosts::executableFolder()};
    Pilot pilot{launch(), [this] { runFrame(); }};
};

/// The names of the lots, each of which is given its narrowest spaces and its widest view.
std::vector<std::string> crowdEveryLot() {
    const Run run;
    std::vector<std::string> names;
    for (const auto& lot : app::Scenarios::getAllScenarios()) {
        Save::setSpaceBetweenTrucks(lot->name(), lot->minHorizontalSpacing());
        Save::setFarWallDistance(lot->name(), toInt(lot->maxVerticalSpacing()));
        names.push_back(lot->name());
    }
    return names;
}

// The Run is there for its launch, which gives Save its store. The choice shows in the Run made
// after this one.
void chooseLot(const std::string& name) {
    const Run run;
    Save::setScenarioName(name);
}

// Trailers that stand beyond the right edge of the stage do not count.
int trailersInSight() {
    const Run run;
    const app::GameSessionLayout& layout = run.pilot.scene().layout();
    return static_cast<int>(std::ranges::count_if(layout.row()->obstacleTrailers(), [&layout](const auto& trailer) {
        return trailer->x() <= layout.stageWidth();
    }));
}

/// In the thread's own time, to which other work on the machine adds little.
double timeSecondOfDriving(Pilot& pilot) {
    return secondsTakenBy([&] { pilot.drive(SECOND); }, CLOCK_THREAD_CPUTIME_ID);
}

// The counter belongs to the thread, so allocations that the work causes on other threads are left
// out.
long allocationsOf(auto&& work) {
    const long before = allocationCount();
    work();
    return allocationCount() - before;
}

// The sync makes the time include the way to the disk, as a plain measure for the store's own
// flush. O_EXCL demands that the file be new, hence the unlink after each sample. A failed open
// makes the write fail too and ends in the same exception.
void writePlainly(const std::string& path, const Bytes& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    const bool isWritten = ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    ::close(file);
    if (!isWritten) throw IoError(concat("Cannot write ", path));
}

} // namespace

Readings chooseFullestLot() {
    std::pair<int, std::string> fullest;
    for (const std::string& name : crowdEveryLot()) {
        chooseLot(name);
        // Pairs compare by count first and by name on a tie, so of two lots with 12 trailers the
        // later name wins, whatever the order of the list.
        fullest = std::max(fullest, {trailersInSight(), name});
    }
    chooseLot(fullest.second);
    return {{"trailers", fullest.first}};
}

Readings driveForAnHour() {
    // One-second samples, 300 of them: the five minutes that complete the hour after the twin's
    // 55.
    constexpr int SAMPLES = 5 * MINUTE / SECOND;
    Run run;
    run.pilot.setOff();
    // The same drive, 55 minutes on. A window of it and one at the start, timed one after the other, would compare
    // the machine's pace at two moments as much as the program's.
    Twin later([&run] { run.pilot.drive(55 * MINUTE); }, [&run] { return timeSecondOfDriving(run.pilot); });
    std::vector<double> early, late;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        late.push_back(later.ask());
        early.push_back(timeSecondOfDriving(run.pilot));
    }
    // Seconds for one frame. If the early median comes to 20 microseconds a frame and the late one
    // to 22, the slowing is 0.1.
    const double frame = median(early) / SECOND;
    return {{"frame", frame}, {"slowing", median(late) / SECOND / frame - 1}, {"samples", SAMPLES}};
}

Readings countWork() {
    constexpr int SETTLING = 10 * SECOND, COUNTED = 5 * MINUTE;
    constexpr long RECORDING_LISTS = 3; // each of which moves when its length passes a power of two
    Run run;
    Pilot& pilot = run.pilot;
    long driving = 0, growth = 0;
    int drawCalls = 0;

    pilot.setOff();
    // Allocations made while the drive gets going are not counted.
    pilot.drive(SETTLING);
    // The length rounded up to a power of two: 1000 and 1024 actions both give 1024, and the
    // 1025th gives 2048, which marks the frame in which the lists move.
    const auto room = [&] { return std::bit_ceil<unsigned>(pilot.scene().getLastRecording()->actionCount()); };
    for (int frame = 0; frame < COUNTED; ++frame) {
        const unsigned roomBefore = room();
        const long count = allocationsOf([&] { pilot.drive(1); });
        // Only a frame in which the room grew is excused, and for three allocations at most: of 5
        // in such a frame, 3 go to growth and 2 to driving.
        const long forRecording = room() > roomBefore ? std::min(count, RECORDING_LISTS) : 0;
        growth += forRecording;
        driving += count - forRecording;
    }
    // These ten seconds also lengthen the recording to about 320 s. The replay below runs for some
    // 310 s, so it is still playing when it is checked; a shorter drive here could break that.
    for (int sample = 0; sample < 10; ++sample) {
        pilot.drive(SECOND);
        drawCalls = std::max(drawCalls, run.drawCalls());
    }

    // The drive is saved before the reset, and the replay is chosen from the setup view to which
    // the reset leads.
    pilot.saveDrive(0);
    pilot.pressReset();
    pilot.playFirstSlot();
    pilot.wait(SETTLING);
    const long replay = allocationsOf([&] { pilot.wait(COUNTED); });
    // A replay that had ended or hit something would make few allocations and pass for a good
    // result.
    if (pilot.scene().replayState() != app::ReplayState::PLAYING || pilot.scene().contact()) {
        throw Error("The replay does not play");
    }
    Save::deleteRecording(0);
    return {{"frames", COUNTED}, {"driving", driving}, {"growth", growth}, {"replay", replay}, {"calls", drawCalls}};
}

Readings flushFullStore() {
    constexpr int SLOTS = 10, SAMPLES = 41;
    Run run;
    run.pilot.setOff();
    run.pilot.drive(10 * MINUTE);
    for (int slot = 0; slot < SLOTS; ++slot) run.pilot.saveDrive(slot);

    // The plain write gets the very bytes that the store holds, so that both sides move the same
    // amount.
    const Bytes block = run.storage.read(Save::SAVE_NAME).value();
    const std::string plainFile = concat(run.folder, "/plain");
    std::vector<Readings> samples;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        // Raising the counter gives each flush something new to write.
        const double flush = secondsTakenBy([] { Save::setNumLaunches(Save::numLaunches() + 1); });
        const double plain = secondsTakenBy([&] { writePlainly(plainFile, block); });
        ::unlink(plainFile.c_str());
        samples.push_back({{"flush", flush}, {"plain", plain}, {"size", block.size()}});
    }
    // Equal bytes would mean that the flushes never reached the storage, and their times would say
    // nothing.
    if (run.storage.read(Save::SAVE_NAME) == block) throw Error("The store has not been written");
    return medians(samples);
}

} // namespace quillane::bench
