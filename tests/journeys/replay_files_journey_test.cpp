/*
 * Checks how replays leave the game as files and come back. Exports go through the system's save
 * dialog or, in the mobile edition, into an e-mail's attachment, and the simulated device records
 * both, so tests read the offered name from there. Imports pass through importFile, which answers
 * the system's dialog or picks from the file browser. Failures are made from real encoded replays
 * with one thing spoilt, and the tests then check the message, the stored slot and the drive under
 * way.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "journeys/replay_journey.h"
#include "platform/runtime/amf/value.h"

namespace quillane::app {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class ReplayFiles : public ReplayJourney {
protected:
    /// Exports the first filled slot, and gives the name that the dialog offered or the e-mail's attachment has.
    std::string exportedName() {
        // Cleared so that entry 0 belongs to this export and not to an earlier one in the same
        // test.
        device.dialogs.clear();
        device.emails.clear();
        clickPicture("ExportIcon", 0);
        frames();
        if (IS_WEB) return device.dialogs.at(0);
        const FileEntry file(device.emails.at(0).attachments.at(0));
        EXPECT_TRUE(file.exists());
        EXPECT_EQ(file.parent()->nativePath(), documents.path());
        return std::string(file.name());
    }

    /// The sample with one member of one of its records taken out, or given another value.
    static Bytes changedSample(std::string_view record, std::string_view member, std::optional<amf::Value> value = {}) {
        // Decoding to a plain value tree, not to the record type, lets a single member be dropped
        // or changed while the rest encodes as before.
        amf::Value replay = amf::decode(encodeReplay(sample("Other")));
        for (amf::Member& part : std::get<amf::TypedObject>(replay).members) {
            if (part.name != record) continue;
            auto& members = std::get<amf::TypedObject>(part.value).members;
            const auto found =
                std::find_if(members.begin(), members.end(), [&](auto& each) { return each.name == member; });
            // The named member must exist in the record, since the search result is used directly.
            // Without a value the member is erased.
            value ? void(found->value = *value) : void(members.erase(found));
        }
        return amf::encode(replay);
    }
};

// Imports into the fifth slot in the middle of a drive, then restarts and exports, so the replay
// passes through the store before it is compared with the original.
TEST_F(ReplayFiles, TheSampleImportsDuringADriveAndExportsAsItWasStored) {
    fs::copy(testDataPath("hard-left.qlx"), documents.path());
    const SerializableRecording original = decodeReplay(contentsOf(documents / "hard-left.qlx"));
    drive(5);
    openList("Save Replay");
    importFile(4, "hard-left.qlx");
    // An import that succeeds ends the drive, closes the list and starts the replay.
    EXPECT_FALSE(isDriving() || showsList());
    EXPECT_TRUE(runUntil([this] { return replayState() == ReplayState::FINISHED; }));
    clickPicture("StopButton");
    EXPECT_TRUE(showsSetupView());

    restart();
    openList();
    const std::string path = documents / (*original.name + ".qlx");
    // An older file already lies under the export's name, and the export must replace it.
    writeFileAtomically(path, asBytes("an earlier export"));
    // Answers the web edition's dialog. The mobile edition makes the same path from the replay's
    // name.
    device.nextPick = path;
    exportedName();
    EXPECT_EQ(decodeReplay(contentsOf(path)), original);
    if (IS_MOBILE) {
        EXPECT_EQ(device.emails.at(0).subject, "My Quillane Recording");
    }
}

// The patterns show the rules: a leading dot or dash becomes "_", as do slashes, colons, control
// characters and a stray byte 0xFF, while other letters and the degree sign stay. So "../../x"
// gives "_._.._x.qlx". An empty name gets a standard one with twelve digits.
TEST_F(ReplayFiles, AnyNameExportsToAPlainFile) {
    std::string faces;
    // Each face takes 4 bytes, so the name has 4000 bytes, and the expected cut at 240 bytes keeps
    // 60 whole faces.
    for (int count = 0; count < 1000; ++count) faces += "\U0001F600";
    const std::pair<std::string, std::string> cases[] = {
        {"Dock run 90°", "Dock run 90°\\.qlx"},
        {"../../x", "_\\._\\.\\._x\\.qlx"},
        {"-rf", "_rf\\.qlx"},
        {std::string("a\0b\n\xFF:\\", 7), "a_b____\\.qlx"},
        {"", "Brevantis Parking Replay [0-9]{12}\\.qlx"},
        {faces, faces.substr(0, 240) + "\\.qlx"},
    };
    for (const auto& [name, pattern] : cases) {
        fillSlot(0, sample(name));
        openList();
        EXPECT_THAT(exportedName(), testing::MatchesRegex(pattern));
        // Closes the list, because pressing "Replays" while it is open would close it in the next
        // round.
        pressKey(keys::BACK);
    }
}

TEST_F(ReplayFiles, AReplayWithoutANameIsNamedAfterItsFile) {
    // The standard beginning of an export's name is dropped and its ending kept. The second name
    // is cut to 20 characters, not bytes: three groups of five, three spaces and two more letters.
    for (const auto& [file, name] : {std::pair{"Brevantis Parking Replay 261220060322.qlx", "261220060322.qlx"},
                                     std::pair{"ééééé ééééé ééééé ééééé.qlx", "ééééé ééééé ééééé éé"}}) {
        writeFileAtomically(documents / file, encodeReplay(sample(std::nullopt)));
        openList();
        importFile(0, file);
        EXPECT_EQ(storedName(0), name);
        clickPicture("StopButton");
    }
}

// The bad files range from an empty one, through another kind of record and a replay cut short by
// a byte, to whole replays that cannot be played. After each, the stored replay and the drive must
// be as before.
TEST_F(ReplayFiles, ABadFileChangesNothing) {
    const Bytes good = encodeReplay(sample("Other"));
    SerializableRecording unplayable = sample("Other");
    // Encodes and decodes well, but names a lot that does not exist.
    unplayable.lotSettings->scenarioName = "No such lot";
    SerializableRecording partStage = sample("Other");
    partStage.stageWidth = 1024; // which its start position tells, but no height or dock
    std::vector<std::function<void(const std::string&)>> badFiles = {
        [](auto& path) { writeFileAtomically(path, {}); },
        [](auto& path) { writeFileAtomically(path, asBytes("\x09\xFF\xFF\xFF\xFF\x01")); },
        [](auto& path) { writeFileAtomically(path, encodeRecord(TractorProperties())); },
        [&](auto& path) { writeFileAtomically(path, ByteView(good).first(good.size() - 1)); },
        [&](auto& path) { writeFileAtomically(path, encodeReplay(unplayable)); },
        [&](auto& path) { writeFileAtomically(path, encodeReplay(partStage)); },
        [&](auto& path) {
            writeFileAtomically(path, good);
            // Stretches the good replay to one byte more than 64 MiB, that is 67,108,865 bytes.
            fs::resize_file(path, (64 << 20) + 1);
        },
        [](auto& path) { fs::create_symlink("nowhere", path); },
    };
    // Whole records but for a member that playing or showing needs, or for a colour that is no number
    for (const Bytes& bytes :
         {changedSample("vehicleProperties", "maxSpeed"), changedSample("lotSettings", "selectedObstacleTrailers"),
          changedSample("trailerProperties", "color", NOT_A_NUMBER),
          changedSample("tractorProperties", "cabColor", INFINITE)}) {
        // Copies the bytes into the function, because the list they come from ends with the loop
        // and the functions run later.
        badFiles.push_back([bytes](auto& path) { writeFileAtomically(path, bytes); });
    }
    // A filled slot and a drive under way are what a bad file could spoil.
    fillSlot(0);
    drive(5);
    for (const auto& make : badFiles) {
        // Gives the position in badFiles, counted from 0, since the functions have no names to
        // print.
        SCOPED_TRACE(&make - badFiles.data());
        make(documents / "bad.qlx");
        if (!showsList()) openList("Save Replay");
        importFile(0, "bad.qlx");
        ASSERT_TRUE(showsText("Unable to import selected recording file. The file may be corrupted."));
        clickText("OK");
        EXPECT_EQ(storedName(0), "Sample");
        EXPECT_TRUE(isDriving());
        // The link can be made only where nothing lies yet, so each round clears the path.
        fs::remove(documents / "bad.qlx");
    }
}

TEST_F(ReplayFiles, AFailedExportIsReportedAndLeavesNothing) {
    // Expects an icon to press, so the list must be open. It closes the error if there is one,
    // ready for the next export.
    const auto expectExportError = [this](bool isExpected) {
        clickPicture("ExportIcon");
        frames();
        ASSERT_EQ(showsText("Unable to export the recording."), isExpected);
        if (isExpected) clickText("OK");
    };
    fillSlot(0);
    openList();

    device.placesCalls = false; // and on the web the dialog is cancelled
    // A cancelled export is no error and writes nothing.
    expectExportError(false);
    EXPECT_TRUE(fs::is_empty(documents.path()));

    device.placesCalls = true;
    device.nextPick = documents / "Sample.qlx";
    // A folder under the export's own name makes the write fail in both editions: through the
    // dialog's answer on the web, through the replay's name on mobile.
    fs::create_directory(documents / "Sample.qlx");
    expectExportError(true);
    fs::remove(documents / "Sample.qlx");
    // With the folder gone, anything left here would be a remnant of the failed export.
    EXPECT_TRUE(fs::is_empty(documents.path()));
    EXPECT_THAT(device.emails, IsEmpty());

    device.handsOverEmails = false;
    // Here the file can be written but the e-mail cannot be handed over, which concerns the mobile
    // edition alone.
    expectExportError(IS_MOBILE);
}

TEST_F(ReplayFiles, ACoveredIconDoesNotAct) {
    fillSlot(4);
    openList();
    // The places are taken while the icons are uncovered, then pressed under the information
    // screen and under the delete question.
    const Point icons[] = {pictureBox("ImportIcon", 4).center(), pictureBox("ExportIcon").center()};
    for (const Point icon : icons) {
        clickPicture("InfoIcon");
        click(icon);
        frames(3);
    }
    clickPicture("DeleteIcon");
    for (const Point icon : icons) click(icon);
    EXPECT_THAT(device.dialogs, IsEmpty());
    EXPECT_THAT(device.emails, IsEmpty());
    EXPECT_FALSE(showsPicture("OpenFolderIcon"));
}

// On iOS, and on an Android device that has no documents folder, exports and imports go through
// the system's dialogs in both editions.
TEST_F(ReplayFiles, TheSystemsDialogsStandInForFoldersAndEmail) {
    fillSlot(0);
    device.system = "iOS";
    openList();
    clickPicture("ExportIcon");

    device.system = "Android";
    device.documents.reset();
    device.nextPick = documents / "out.qlx";
    clickPicture("ExportIcon");
    // Reads back the file just exported. Its replay keeps the name "Sample", though the file is
    // called out.qlx.
    importFile(1, "out.qlx");
    // In order: the export on iOS, the export on Android, and the import, which offers a pattern
    // and no name.
    EXPECT_THAT(device.dialogs, ElementsAre("Sample.qlx", "Sample.qlx", "*.qlx"));
    EXPECT_EQ(storedName(1), "Sample");
}

TEST_F(ReplayFiles, TheGameMayMoveOnWhileAFileDialogIsOpen) {
    SerializableRecording elsewhere = sample();
    // Makes the stored replay's lot differ from the one set up, so a wall left behind by a replay
    // would show.
    elsewhere.lotSettings->farWallDistance += 7;
    fillSlot(0, elsewhere);
    const double farWall = scene().farWallDistance();
    device.documents.reset();

    // The dialog's answer arrives with the next frame.
    for (const std::string_view meanwhile : {"1. Sample", "Info"}) {
        openList();
        device.nextPick = testDataPath("hard-left.qlx");
        clickPicture("ImportIcon", meanwhile == "Info" ? 2 : 1);
        clickText(meanwhile);
        frames();
        if (meanwhile != "Info") clickPicture("StopButton");
        EXPECT_EQ(replayState(), ReplayState::NONE);
        EXPECT_EQ(scene().farWallDistance(), farWall);
    }
    // Slot 0 was filled by hand and slots 1 and 2 by the two imports, so each late answer was
    // still stored.
    EXPECT_EQ(Save::numSavedRecordings(), 3);
}

} // namespace
} // namespace quillane::app
