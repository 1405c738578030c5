// Exporting replays to real files, while the system fails or kills the process.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "durability/system_calls.h"
#include "hosts/common/system.h"
#include "journeys/replay_journey.h"

namespace quillane::app {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const FileEntry& entry : FileEntry(folder).listing()) names.emplace_back(entry.name());
    return names;
}

/// What the file holds, or "nothing".
std::string textOf(const std::string& path) {
    // The same word stands for a missing file in the loops below, so the result compares directly
    // with the state before.
    return FileEntry(path).exists() ? std::string(asText(readFile(path, 100))) : "nothing";
}

TEST(Exporting, LeavesTheWholeNewFileOrWhatWasThereWhereverItIsKilled) {
    const TemporaryFolder chosen, store;
    const std::string path = chosen / "Run.qlx", notes = store / "export-folders";
    hosts::HeadlessHost device{""};
    // A copy of this process exports, and kills itself just before its system call number `call`. Tells whether it
    // has come to that call.
    const auto isKilledAt = [&](int call) {
        // The child has its own copy of the memory, so the hook it sets does not touch the parent.
        // It leaves through _exit(), which runs no destructors, and so the temporary folders
        // remain the parent's to clear.
        const pid_t child = ::fork();
        if (child == 0) {
            int calls = 0;
            onSystemCall = [&](std::string_view) {
                if (++calls == call) ::kill(::getpid(), SIGKILL);
                return CallFate::PROCEED;
            };
            ::_exit(hosts::saveChosenFile(path, asBytes("new"), notes, device) == Outcome::DONE ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Being killed and finishing well are the only two ends allowed. An export that reports a
        // failure exits with 1 and is caught here.
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "It has failed";
        return WIFSIGNALED(status);
    };

    for (const std::string_view before : {"old", "nothing"}) {
        SCOPED_TRACE(before);
        std::set<std::string> outcomes;
        // The number rises until the export finishes before reaching it, which means that each of
        // its calls has been tried. A failure ends the loop too, as it might otherwise run
        // forever.
        for (int call = 1; !HasFailure(); ++call) {
            before == "nothing" ? void(fs::remove(path)) : writeFileAtomically(path, asBytes(before));
            fs::remove(notes); // so that every run notes the folder, and makes the same calls
            const bool isKilled = isKilledAt(call);
            hosts::removeUnfinishedExports(notes); // as the next start does
            const std::string after = textOf(path);
            EXPECT_TRUE(after == before || after == "new") << "killed at call " << call << ": " << after;
            // No half-written file may be left beside the export: the folder holds Run.qlx alone,
            // or is empty.
            EXPECT_EQ(namesIn(chosen.path()), after == "nothing" ? std::vector<std::string>{} : std::vector{"Run.qlx"s})
                << "killed at call " << call;
            outcomes.insert(after);
            if (!isKilled) break;
        }
        // Both results must have occurred. The last run, which is not killed, gives "new", so the
        // earlier state has to come from a kill before the file was replaced.
        EXPECT_EQ(outcomes, (std::set<std::string>{std::string(before), "new"}));
    }
}

class FailedExport : public ReplayJourney {};

TEST_F(FailedExport, AFolderThatCannotBeSyncedIsReportedAndKeepsWhatWasThere) {
    using enum CallFate;
    const std::string path = documents / "Sample.qlx";
    fillSlot(0);
    openList();
    for (const bool allowsLinks : {true, false}) {
        for (const std::string_view before : {"an earlier export", "nothing"}) {
            SCOPED_TRACE(concat(allowsLinks ? "" : "no links, ", before));
            before == "nothing" ? void(fs::remove(path)) : writeFileAtomically(path, asBytes(before));
            int syncs = 0;
            onSystemCall = [&](std::string_view call) {
                if (call == "link" && !allowsLinks) return FAIL;
                // Only calls to fsync are counted, because && stops at other names.
                return call == "fsync" && ++syncs == 2 ? FAIL : PROCEED; // the file's own, and then its folder's
            };
            device.nextPick = path;
            clickPicture("ExportIcon");
            frames();
            // The hook is taken off before the checks, which read files themselves and must not
            // fail through it.
            onSystemCall = {};
            EXPECT_EQ(syncs, 2);
            ASSERT_TRUE(showsText("Unable to export the recording."));
            clickText("OK");
            EXPECT_EQ(textOf(path), before);
            // Once the failure is reported, no temporary file may remain, so the folder is as full
            // as before.
            EXPECT_EQ(namesIn(documents.path()).size(), before == "nothing" ? 0u : 1u);
        }
    }
    writeFileAtomically(path, asBytes("an earlier export"));
    // A failing link alone must not fail the export: it has to replace the earlier file in another
    // way and leave nothing else behind.
    onSystemCall = [](std::string_view call) { return call == "link" ? FAIL : PROCEED; };
    device.nextPick = path;
    clickPicture("ExportIcon");
    frames();
    onSystemCall = {};
    EXPECT_FALSE(showsText("Unable to export the recording."));
    EXPECT_EQ(decodeReplay(contentsOf(path)), sample());
    EXPECT_EQ(namesIn(documents.path()), std::vector{"Sample.qlx"s});
}

} // namespace
} // namespace quillane::app
