// Replays that the build before wrote of drives in whose course the window changed: one in a slot of that build's own
// store, and its files (the replay tests tell how each was made).
#include <filesystem>

#include "journeys/replay_journey.h"

namespace quillane::app {
namespace {

class OlderReplays : public ReplayJourney {
protected:
    /// Plays to its end, showing the whole of its lot and no error on the way.
    void expectItToPlay() {
        EXPECT_FALSE(showsText("Error") || showsText("Import error"));
        EXPECT_TRUE(runUntil([this] { return replayState() == ReplayState::FINISHED; }));
        const Rect lot = scene().transform().apply(scene().layout().lotBounds());
        EXPECT_GE(lot.x, -1e-9);
        EXPECT_GE(lot.y, -1e-9);
        EXPECT_LE(lot.right(), windowSize.width + 1e-9);
        EXPECT_LE(lot.bottom(), windowSize.height + 1e-9);
        clickPicture("StopButton");
        EXPECT_TRUE(showsSetupView());
    }
};

TEST_F(OlderReplays, ASlotOfTheStoreOfTheBuildBeforePlays) {
    memory.blocks = {{std::string(Save::SAVE_NAME),
                      contentsOf(testDataPath(byEdition("resized-web.store", "resized-mobile.store")))}};
    restart();
    openList();
    clickText("1. Drive");
    expectItToPlay();
}

TEST_F(OlderReplays, FilesThatTheBuildBeforeExportedPlayInEitherEdition) {
    for (const std::string name : {"resized-web.qlx", "resized-mobile.qlx", "flat-mobile.qlx"}) {
        SCOPED_TRACE(name);
        std::filesystem::copy(testDataPath(name), documents.path());
        openList();
        importFile(0, name);
        expectItToPlay();
    }
}

} // namespace
} // namespace quillane::app
