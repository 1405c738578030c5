/*
 * Puts an input into the program, as a replay to import or as the store to start on, and then
 * clicks through the screens that use it. An input refused at the first check gives false, and one
 * that is taken gives true after the walk. Expectations on the way go through require, so a fault
 * leaves run() as an exception. One target serves many inputs, so a walk ends by leaving the
 * replay view again.
 */
#include "fuzz/targets.h"

#include <fstream>

#include "platform/runtime/errors.h"
#include "platform/runtime/store.h"
#include "storm/program.h"

namespace quillane::app {

namespace {

/// One run of the program imports file after file into its first slot.
class ImportTarget final : public FuzzTarget, Program {
public:
    ImportTarget() { device.documents.reset(); } // so that the mobile edition uses the dialog too

    bool run(ByteView file) override {
        if (!isPlayable(file)) return false; // without the screens, which would take a hundred times as long
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is imported.
        std::ofstream(documents / "input.qlx", std::ios::binary) << asText(file);
        clickText("Replays");
        importFile(0, "input.qlx");
        device.dialogs.clear();
        require(replayState() == ReplayState::PLAYING || replayState() == ReplayState::FINISHED, "an import plays");
        (void)runUntil([this] { return replayState() == ReplayState::FINISHED; }, 200);
        // Reached whether or not the replay has finished within the 200 given to runUntil.
        checkState();
        clickPicture("RewindButton");
        frames(2);
        returnToSetupView();

        require(playableIn(0) != nullptr, "an import can be played again from its slot");
        showSettingsOf(0);
        return true;
    }

private:
    // A FormatError is a refusal; an exception of another kind passes through and counts as a
    // fault.
    static bool isPlayable(ByteView file) {
        try {
            GameSession::checkReplay(decodeReplay(file));
            return true;
        } catch (const FormatError&) {
            return false;
        }
    }
};

/// Starts the program on the store, and goes wherever something stored is used.
class StoreTarget final : public FuzzTarget, Program {
public:
    bool run(ByteView input) override {
        stopEngine();
        Bytes block(input.begin(), input.end());
        // Puts the checksum right, or a changed input would be refused before its contents are
        // looked at.
        Store::seal(block);
        memory.blocks = {{std::string(Save::SAVE_NAME), block}};
        startEngine();
        Save::initSave();
        // A second block means that the unreadable store was set aside. Its copy is looked up as
        // the last in the order of names.
        if (memory.blocks.size() > 1) {
            require(memory.blocks.rbegin()->second == block, "a store that cannot be read is kept as it is");
            return false;
        }

        start();
        checkState();
        useSettings();
        drive(15, 1, 1);
        checkState();
        returnToSetupView();
        for (int slot = 0; slot < 2; ++slot) useSlot(slot);
        return true;
    }

private:
    void useSettings() {
        for (const auto& buttons : {std::vector{"Lot"}, std::vector{"Truck", "Edit", "New"}}) {
            for (const char* button : buttons) clickText(button);
            frames();
            returnToSetupView();
        }
    }

    void useSlot(int slot) {
        if (!Save::getSavedRecording(slot)) return;
        showSettingsOf(slot);
        chooseSlot(slot);
        // Checked both ways: a recording that cannot be played must not start either.
        require((replayState() == ReplayState::PLAYING) == (playableIn(slot) != nullptr), "a replay plays if it can");
        frames(15);
        checkState();
        returnToSetupView();
    }
};

} // namespace

std::unique_ptr<FuzzTarget> FuzzTarget::named(std::string_view name) {
    if (name == "import") return std::make_unique<ImportTarget>();
    if (name == "store") return std::make_unique<StoreTarget>();
    throw ArgumentError(concat("There is no fuzz target named \"", name, "\""));
}

} // namespace quillane::app
