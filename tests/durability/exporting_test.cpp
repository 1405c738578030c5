// Exporting replays to real files, while the system fails or kills the process.
#include <filesystem>

#include "durability/system_calls.h"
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
    return FileEntry(path).exists() ? std::string(asText(readFile(path, 100))) : "nothing";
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
                return call == "fsync" && ++syncs == 2 ? FAIL : PROCEED; // the file's own, and then its folder's
            };
            device.nextPick = path;
            clickPicture("ExportIcon");
            frames();
            onSystemCall = {};
            EXPECT_EQ(syncs, 2);
            ASSERT_TRUE(showsText("Unable to export the recording."));
            clickText("OK");
            EXPECT_EQ(textOf(path), before);
            EXPECT_EQ(namesIn(documents.path()).size(), before == "nothing" ? 0u : 1u);
        }
    }
    writeFileAtomically(path, asBytes("an earlier export"));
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
