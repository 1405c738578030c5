// Saving replays to real files, while the system fails or kills the process.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/app_constants.h"
#include "app/recording/stored_form.h"
#include "app/save.h"
#include "durability/system_calls.h"
#include "hosts/common/file_storage.h"
#include "platform/runtime/file_system.h"
#include "support/engine_test.h"
#include "support/random.h"

namespace quillane::app {
namespace {

constexpr int SLOTS = AppConstants::MAX_USER_SAVES;

/// Replays are numbered as they are saved, and go round the slots.
class Saving : public EngineTest {
protected:
    // Fills the slots with numbers 0 to SLOTS - 1, so that a later save replaces an older replay:
    // number SLOTS goes to slot 0 again.
    Saving() {
        reopen();
        while (savedCount < SLOTS) EXPECT_TRUE(save(savedCount++));
    }

    // Stops the engine while files and folder are still alive; the base class's destructor runs
    // after both are gone.
    ~Saving() override {
        onSystemCall = {};
        stopEngine();
    }

    /// As after a power cut: the run that ends here writes nothing more.
    void reopen() {
        // Whatever stopEngine still tries to write is refused, so reopening finds what the saves
        // before it have put on the disk.
        onSystemCall = [](std::string_view) { return CallFate::FAIL; };
        stopEngine();
        onSystemCall = {};
        // emplace destroys the old storage before it builds the new one. The engine must be
        // stopped by now, and the handler cleared, so that neither storage meets a failing call.
        storage = &files.emplace(folder.path());
        startEngine();
        Save::initSave();
    }

    // The replays differ in nothing but the name, by which holds tells a new replay from the one
    // it replaced.
    SerializableRecording replay(int number) const {
        SerializableRecording recording = sample;
        recording.name = concat(number);
        return recording;
    }

    bool save(int number) const {
        return Save::saveRecording({concat(number), SaveData::USER_SAVE,
                                    std::make_shared<SerializableRecording>(replay(number)), number % SLOTS}) ==
               Save::Written::YES;
    }

    bool holds(int number) const {
        const auto recording = Save::getSavedRecording(number % SLOTS);
        return recording && *recording == replay(number);
    }

    void expectEverySavedReplay() const {
        for (int number = savedCount - SLOTS; number < savedCount; ++number) EXPECT_TRUE(holds(number)) << number;
        EXPECT_EQ(fileCount(), 1) << "Something has been set aside or left behind";
    }

    /// But the lock's.
    int fileCount() const { return static_cast<int>(FileEntry(folder.path()).listing().size()) - 1; }

    /// A copy of this process saves on and on, and is killed that long after its first report. Counts the reports.
    void saveUntilKilled(int microseconds) {
        // The child counts in its own copy of savedCount, so the parent learns of a finished save
        // by the byte that follows it through this pipe.
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            while (save(savedCount++) && ::write(reports[1], "+", 1) == 1) continue;
            ::_exit(1);
        }
        ::close(reports[1]);
        char report = 0;
        // Waits for the first report, so that the delay runs from a finished save. A byte adds 1
        // and the end of the pipe 0; the parent sees that end because it has closed its own
        // writing end.
        savedCount += ::read(reports[0], &report, 1) == 1;
        ::usleep(microseconds);
        ::kill(child, SIGKILL);
        while (::read(reports[0], &report, 1) == 1) ++savedCount;
        ::close(reports[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child whose save or report fails leaves by _exit(1), not by the signal. ASSERT returns
        // from this function alone, hence the caller's look at HasFailure.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "A save has failed";
    }

    const SerializableRecording sample = decodeReplay(readFile(testDataPath("hard-left.qlx"), 1 << 20));
    TemporaryFolder folder;
    std::optional<hosts::FileStorage> files;
    int savedCount = 0;
};

TEST_F(Saving, KeepsEveryReportedReplayWheneverItIsKilled) {
    const int kills = soakSetting("QUILLANE_KILLS", 20);
    Random random(soakSetting("QUILLANE_SEED", 1));
    int duringWrite = 0, beforeReport = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        saveUntilKilled(random.below(20'000));
        // Counted before reopen, after which expectEverySavedReplay wants a single file again.
        duringWrite += fileCount() > 1;
        reopen();
        // The kill may fall after a replay has reached the store but before its byte has reached
        // the pipe. The slot then has the new number, and without this step the check would look
        // there for savedCount - SLOTS.
        if (holds(savedCount)) ++savedCount, ++beforeReport;
        expectEverySavedReplay();
    }
    std::printf("%d kills in %d saves: %d during the write, %d between the rename and the report\n", kills, savedCount,
                duringWrite, beforeReport);
}

TEST_F(Saving, LosesNothingWhicheverStepOfAFlushFails) {
    using enum CallFate;
    // A case gives the fates of the first calls of one name; later calls, and those of other
    // names, proceed. With short writes, of 1000 bytes 500 go out, the next call is interrupted,
    // 250 follow, and then the rest.
    const struct {
        std::string_view what;
        std::string_view call;
        std::vector<CallFate> fates; // of the first such calls
        bool isSaved;
    } cases[] = {
        {"no lock", "open", {FAIL}, false},
        {"no reading", "open", {PROCEED, FAIL}, false},
        {"no new file", "open", {PROCEED, PROCEED, FAIL}, false},
        {"a full disk", "write", {FAIL}, false},
        {"a disk that fills up", "write", {WRITE_HALF, FAIL}, false},
        {"short writes", "write", {WRITE_HALF, INTERRUPT, WRITE_HALF}, true},
        {"no sync", "fsync", {FAIL}, false},
        {"no rename", "rename", {FAIL}, false},
        // By now the file is in its place, but may not outlast a power cut.
        {"a folder that does not open", "open", {PROCEED, PROCEED, PROCEED, FAIL}, false},
        {"no sync of the folder", "fsync", {PROCEED, FAIL}, false},
        {"no close", "close", {FAIL, FAIL, FAIL, FAIL}, true},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        std::size_t calls = 0;
        onSystemCall = [&](std::string_view call) {
            return call == failure.call && calls < failure.fates.size() ? failure.fates[calls++] : PROCEED;
        };
        EXPECT_EQ(save(savedCount), failure.isSaved);
        onSystemCall = {};
        // Fewer calls would mean that the save never came to the step in question.
        EXPECT_EQ(calls, failure.fates.size());
        // After a failed save the number stays free, and its slot must still have the replay from
        // SLOTS saves ago.
        savedCount += failure.isSaved;
        expectEverySavedReplay();
        frames(11 * FRAMES_PER_SECOND); // a failure after the rename leaves the new file, until the store tries again
        reopen();
        expectEverySavedReplay();
    }
}

TEST_F(Saving, SetsAsideAStoreThatCannotBeReadOrElseSavesNothing) {
    using enum CallFate;
    const std::string store = folder / "Orvessa";
    // The round that cannot set the store aside comes first: it leaves the store as it was for the
    // second.
    for (const bool canSetAside : {false, true}) {
        SCOPED_TRACE(canSetAside ? "set aside" : "not set aside");
        const Bytes found = readFile(store, 1 << 20);
        int reads = 0, renames = 0;
        // Fails the first read of the store, and in the first round also the first rename, which
        // would move it out of the way.
        onSystemCall = [&](std::string_view call) {
            if (call == "read") return reads++ == 0 ? FAIL : PROCEED;
            return call == "rename" && renames++ == 0 && !canSetAside ? FAIL : PROCEED;
        };
        EXPECT_EQ(save(savedCount), canSetAside);
        onSystemCall = {};
        if (canSetAside) {
            EXPECT_EQ(readFile(store + ".unreadable-1", 1 << 20), found);
            std::filesystem::remove(store + ".unreadable-1");
            ++savedCount;
        } else {
            EXPECT_EQ(readFile(store, 1 << 20), found) << "what could not be set aside is overwritten";
        }
        // In the second round the old store is gone, so finding all slots filled shows that the
        // save wrote every replay anew, not just the latest.
        expectEverySavedReplay();
        reopen();
        expectEverySavedReplay();
    }
}

} // namespace
} // namespace quillane::app
