#include <cstdio>

#include "app/scenarios/scenarios.h"
#include "storm/program.h"
#include "support/random.h"

/// AddressSanitizer's exact count; null without it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace quillane::app {
namespace {

class Growth : public Program {
protected:
    void leave() {
        frames();
        returnToSetupView();
    }

    /// Changes the lot, drives and saves, plays and imports a replay, and opens every screen and dialog.
    void playRound(const std::string& lot) {
        clickText("Lot");
        pick("Parking Lot:", lot);
        leave();
        for (const auto& buttons : {std::vector{"Truck", "Edit"}, std::vector{"Info"}}) {
            for (const char* button : buttons) clickText(button);
            leave();
        }

        drive(5);
        clickText("Save Replay");
        clickText("1. Attempt");
        enterName("Attempt");
        chooseSlot(0);
        leave();

        showSettingsOf(0);
        for (const char* icon : {"EditIcon", "DeleteIcon"}) {
            clickText("Replays");
            clickPicture(icon);
            leave();
        }
        for (const char* file : {"good.qlx", "bad.qlx"}) {
            clickText("Replays");
            importFile(1, file);
            leave();
        }
        frames(30); // for the delayed calls to run out
        device.dialogs.clear();
    }
};

TEST_F(Growth, MemoryInUseStaysTheSameFromRoundToRound) {
    if (!__sanitizer_get_current_allocated_bytes) GTEST_SKIP() << "Only a sanitized build counts the memory in use";
    fillSlot(0, sample("Attempt"));
    writeFileAtomically(documents / "good.qlx", encodeReplay(sample()));
    writeFileAtomically(documents / "bad.qlx", {});
    const auto& lots = Scenarios::getAllScenarios();
    const auto bytesAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) playRound(lots.at(round % lots.size())->name());
        playRound(lots.back()->name());
        return __sanitizer_get_current_allocated_bytes();
    };

    // Lists and caches first grow to what the largest lot needs.
    const std::size_t before = bytesAfter(static_cast<int>(lots.size()));
    const int rounds = soakSetting("QUILLANE_ROUNDS", 4);
    const std::size_t after = bytesAfter(rounds - 1);
    std::printf("%zu bytes in use before %d rounds, and %zu after\n", before, rounds, after);
    EXPECT_LE(after, before);
}

} // namespace
} // namespace quillane::app
