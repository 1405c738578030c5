/*
 * Checks the slots of saved replays from the player's side: saving, playing, renaming, inspecting
 * and deleting, through the list that "Replays" opens in the setup view and "Save Replay" opens
 * during a drive. Rows are numbered from 1 on the screen and from 0 in the store, so row 3 is
 * storedName(2). Most tests act through the screen, then read the store, often after a restart, to
 * show that the change was written. Failures come from a memory store that can be told to refuse
 * writes. Where the editions differ, expectations depend on IS_WEB or IS_MOBILE.
 */
#include "app/app_constants.h"
#include "journeys/replay_journey.h"

namespace quillane::app {
namespace {

using ReplaySlots = ReplayJourney;
using Writes = hosts::MemoryStorage::Writes;

// Lies within the window but beside the list, so a press here closes the list once it accepts
// that.
constexpr Point OUTSIDE_THE_LIST{900, 120};

TEST_F(ReplaySlots, AnAttemptIsSavedPlayedAfterARestartRenamedInspectedAndDeleted) {
    const Point contact = driveIntoObstacle(1, -1);
    openList("Save Replay");
    clickText("3. Save new recording...");
    // The offered name takes the number of the row.
    EXPECT_TRUE(showsText("Recording 3"));
    enterName("Dock run. Take 2 of 300");
    EXPECT_TRUE(showsSetupView());

    restart();
    openList();
    // Each row has an import icon, but only a filled one has an export icon, hence the single one
    // below.
    EXPECT_EQ(std::ssize(findPicture("ImportIcon")), AppConstants::MAX_USER_SAVES);
    EXPECT_EQ(findPicture("ExportIcon").size(), 1u);
    // Pressing an empty row in this list must do nothing, or the next press would find no list.
    clickText("2. Empty...");
    // The typed name has 23 characters, and 20 of them are kept, the last being a space.
    clickText("3. Dock run. Take 2 of ");
    ASSERT_TRUE(runUntil([this] { return scene().contact().has_value(); }));
    EXPECT_EQ(scene().contact(), contact);
    clickPicture("StopButton");

    openList();
    clickPicture("EditIcon");
    EXPECT_TRUE(showsText("Dock run. Take 2 of "));
    enterName("Second");
    // After a rename the mobile edition shows the list again, while the web edition leaves it
    // closed.
    EXPECT_EQ(showsList(), IS_MOBILE);
    if (IS_WEB) openList();

    clickPicture("InfoIcon");
    EXPECT_TRUE(showsTextWith("Name:  Second \n"));
    EXPECT_TRUE(showsTextWith(concat("Lot name: ", scene().scenario()->name())));
    // The information screen, too, closes on an outside press only after it has been open for a
    // while.
    frames(15);
    click(OUTSIDE_THE_LIST);
    frames(3);
    EXPECT_FALSE(showsTextWith("Lot name:"));

    // "No" comes first and must leave the row, which the second round checks before it answers
    // "Yes".
    for (const std::string_view answer : {"No", "Yes"}) {
        ASSERT_TRUE(showsText("3. Second"));
        clickPicture("DeleteIcon");
        EXPECT_TRUE(showsText("Delete \"Second\"?"));
        clickText(answer);
    }
    EXPECT_TRUE(showsText("3. Empty..."));
    // A restart reads the store anew, which shows that the deletion was written.
    restart();
    EXPECT_EQ(storedName(2), "(empty)");
}

// The name has 70 characters and a line break, so the dialog can offer only a shortened form.
// Accepting that form untouched must not shorten the stored name, neither in a rename nor when a
// new drive is saved over the slot.
TEST_F(ReplaySlots, ANameTooLongToShowWholeIsKeptWhenItsOfferIsTakenUnchanged) {
    const std::string name = concat("Two lines\n", std::string(60, 'x'));
    fillSlot(0, sample(name));
    openList();
    clickPicture("EditIcon");
    clickText("OK");
    frames();
    EXPECT_EQ(storedName(0), name);

    // The list may still be open after the rename, and must be closed before driving.
    if (showsList()) pressKey(keys::BACK);
    drive(5);
    openList("Save Replay");
    const std::vector<std::string> texts = shownTexts();
    // The row is found by its number, because its text is a shortened form of the name.
    clickText(*std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("1. "); }));
    clickText("OK");
    frames();
    EXPECT_TRUE(showsSetupView());
    EXPECT_EQ(storedName(0), name);
}

TEST_F(ReplaySlots, KeysTypedIntoANameDoNotDrive) {
    drive(30);
    // The tractor is left without input for 120 frames before its place is noted.
    frames(120);
    const double maxSpeed = scene().vehicleProperties().maxSpeed();
    const Matrix place = tractor().transform();
    openList("Save Replay");
    clickText("1. Save new recording...");
    frames();
    for (const int key : {keys::SPACE, int{'9'}, keys::LEFT, keys::UP, keys::END}) {
        engine().keyDown(key);
        // Keys that stand for a character send text as well as the key itself. The others send the
        // key alone.
        if (key == keys::SPACE || key == '9') engine().typeText(std::string(1, static_cast<char>(key)));
        frames(5);
        engine().keyUp(key);
    }
    EXPECT_TRUE(isDriving());
    EXPECT_EQ(tractor().transform(), place);
    // The key 9 was typed into the name and must not have changed the speed limit.
    EXPECT_EQ(scene().vehicleProperties().maxSpeed(), maxSpeed);

    pressKey(keys::ENTER);
    // The first typed character replaced the offered name, and the arrows and END added nothing.
    EXPECT_EQ(storedName(0), " 9");
    EXPECT_TRUE(showsSetupView());
    EXPECT_FALSE(device.isFullScreen);
}

TEST_F(ReplaySlots, CancelEscAndBackStoreNothingAndGiveTheControlsBackToTheDrive) {
    const std::function<void()> cancels[] = {
        [this] { clickText("Cancel"); },
        [this] { pressKey(keys::ESCAPE); },
        [this] { EXPECT_TRUE(pressKey(keys::BACK)); },
    };
    drive(5);
    // All three run within one drive, so a cancel that ended it would fail the next round.
    for (const auto& cancel : cancels) {
        openList("Save Replay");
        clickText("1. Save new recording...");
        cancel();
        EXPECT_FALSE(showsText(NAME_QUESTION));
        EXPECT_TRUE(isDriving() && showsText("Save Replay"));
        frames(120);
        // Driving on after each cancel shows that the keys reach the tractor again and not the
        // closed dialog.
        drive(5);
        EXPECT_GT(tractor().currentSpeed(), 0);
    }
    EXPECT_FALSE(Save::hasSavedRecordings());
    openList("Save Replay");
    clickText("1. Save new recording...");
    enterName("Whole");
    EXPECT_TRUE(showsSetupView());
    EXPECT_EQ(storedName(0), "Whole");
}

TEST_F(ReplaySlots, TheSaveListAndItsDialogEndWithTheDrive) {
    // The first round leaves with the list open, by SPACE on the web and BACK on mobile. The
    // second leaves with the name dialog open, by "Reset".
    for (const bool choosesSlot : {false, true}) {
        drive(5);
        clickText("Save Replay");
        if (choosesSlot) clickText("1. Save new recording...");
        choosesSlot ? clickText("Reset") : void(pressKey(byEdition(keys::SPACE, keys::BACK)));
        EXPECT_FALSE(showsList() || showsText(NAME_QUESTION));
        EXPECT_TRUE(showsSetupView());
    }
    drive(5);
    EXPECT_TRUE(isDriving());
    EXPECT_FALSE(Save::hasSavedRecordings());
}

TEST_F(ReplaySlots, TheListsShowTheEditionsSlotsAndTheStoreKeepsTheOthers) {
    fillSlot(0);
    fillSlot(11, sample("Beyond")); // as in a store that the web edition has filled, copied to the mobile one
    openList();
    EXPECT_EQ(findPicture("ImportIcon").size(), static_cast<std::size_t>(AppConstants::MAX_USER_SAVES));
    EXPECT_FALSE(showsTextWith("Beyond"));
    // Deleting the first slot writes the store again, and the replay in slot 11, which the list
    // cannot show, must survive that.
    clickPicture("DeleteIcon");
    clickText("Yes");
    restart();
    EXPECT_EQ(storedName(0), "(empty)");
    EXPECT_EQ(storedName(11), "Beyond");
}

TEST_F(ReplaySlots, ARenameDoesNotOutlastTheListsNextUseOrTheGameScreen) {
    fillSlot(0);
    for (const std::string_view button : {"Replays", "Info"}) {
        // The press may have closed the list, so it is opened again when needed.
        if (!showsList()) openList();
        clickPicture("EditIcon");
        clickText(button);
        EXPECT_FALSE(showsText(NAME_QUESTION)) << button;
    }
    EXPECT_FALSE(showsList());
}

// Tries a rename, an import and a save while the store refuses writes. Each must show the error
// once and leave the stored replay as it was, and the drive whose saving failed must still be
// there to save.
TEST_F(ReplaySlots, AFailedWriteIsReportedAndKeepsTheSlot) {
    fillSlot(0);
    writeFileAtomically(documents / "other.qlx", encodeReplay(sample("Other")));
    // Also closes the error, so that the next step finds the screen free.
    const auto expectFailure = [this] {
        frames(2);
        ASSERT_TRUE(showsText(SAVE_ERROR));
        EXPECT_FALSE(showsText("Not saved yet")) << "which the error tells already";
        clickText("Close");
        EXPECT_EQ(storedName(0), "Sample");
    };

    for (const Writes failure : {Writes::FAIL, Writes::FAIL_LATE}) {
        memory.writes = failure;
        openList();
        clickPicture("EditIcon");
        enterName("Renamed");
        expectFailure();
        if (IS_WEB) openList();
        EXPECT_TRUE(showsText("1. Sample"));

        importFile(0, "other.qlx");
        expectFailure();
        // An import that could not be stored must not start playing either.
        EXPECT_EQ(replayState(), ReplayState::NONE);
        memory.writes = Writes::SUCCEED;
        // With writes working again, the restart gives the second kind of failure the same start
        // as the first.
        restart();
    }

    memory.writes = Writes::FAIL;
    drive(5);
    openList("Save Replay");
    clickText("1. Sample");
    // Set to zero just before the save, so that the count below covers this save and the frames
    // after it.
    memory.writeCount = 0;
    enterName("Lost");
    expectFailure();
    // Under a lock that another program keeps, each try waits for it: the save and its undoing are one wait.
    frames(FRAMES_PER_SECOND);
    EXPECT_EQ(memory.writeCount, 1);

    // The attempt goes on, and can be saved whole.
    memory.writes = Writes::SUCCEED;
    const Point contact = driveIntoObstacle();
    openList("Save Replay");
    clickText("1. Sample");
    enterName("Kept");
    openList();
    clickText("1. Kept");
    // The saved replay must reach the contact that came after the failed save, so the recording
    // went on through the error.
    EXPECT_TRUE(runUntil([&] { return scene().contact() == contact; }));
}

TEST_F(ReplaySlots, AStoredReplayThatCannotStartIsReported) {
    SerializableRecording broken = sample();
    // Without its lot settings a replay can be stored and listed, but not started.
    broken.lotSettings.reset();
    fillSlot(0, broken);
    openList();
    // The second round shows that the list can still be used after the error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        clickText("1. Sample");
        EXPECT_TRUE(showsText("Failed to load saved recording: no save data exists, or save is corrupted."));
        clickText("Close");
    }
    // The information screen must open for a replay that cannot play.
    clickPicture("InfoIcon");
    EXPECT_TRUE(showsTextWith("Lot name:"));
    EXPECT_EQ(replayState(), ReplayState::NONE);
}

// The names hold markup, an entity, percent signs and asterisks, any of which would change the
// text if it were read as formatting. The numbers show that 12.5 and 0.25 keep their decimals
// while 77 gets none.
TEST_F(ReplaySlots, TheInformationScreenShowsNamesAsTheyAre) {
    SerializableRecording recording = sample("<b>%t &amp;");
    recording.tractorProperties->name = "*%ms<br>";
    recording.tractorProperties->setWheelBase(12.5);
    recording.lotSettings->farWallDistance = 77;
    recording.vehicleProperties->setMaxSpeed(0.25);
    fillSlot(0, recording);
    openList();
    clickPicture("InfoIcon");
    for (const char* line : {"Name:  <b>%t &amp; \n", "Tractor name: *%ms<br> \n", "Maneuvering space: 77 feet",
                             "Wheelbase: 12.5 feet", "Max Speed: 0.25 \n", "Trailer KCRA: 40 feet \n\n"}) {
        EXPECT_TRUE(showsTextWith(line)) << line;
    }

    EXPECT_TRUE(pressKey(keys::BACK));
    frames(3);
    EXPECT_FALSE(showsList());
    // With the list closed, the key A opens the information screen and pressed again closes it.
    pressKey('A');
    EXPECT_TRUE(showsTextWith("Lot name:"));
    pressKey('A');
    frames(3);
    EXPECT_FALSE(showsTextWith("Lot name:"));
}

TEST_F(ReplaySlots, TheListReplacesAPanelAndClosesOnATouchOutside) {
    clickText("Truck");
    clickText("Replays");
    EXPECT_FALSE(showsTextWith("Top Speed"));
    // This press comes too soon after the opening and must leave the list open. The same press 15
    // frames later closes it.
    click(OUTSIDE_THE_LIST);
    EXPECT_TRUE(showsList());
    frames(15);
    click(OUTSIDE_THE_LIST);
    EXPECT_FALSE(showsList());

    openList();
    // The button that opened the list also closes it.
    clickText("Replays");
    EXPECT_FALSE(showsList());
    // With nothing open, BACK is not taken by the game.
    EXPECT_FALSE(pressKey(keys::BACK));
}

TEST_F(ReplaySlots, ARowIsChosenByAPressThatBeginsOffItsIconsAndEndsOnIt) {
    fillSlot(1);
    openList();
    const Point text = textBox("2. Sample").center(), icon = pictureBox("DeleteIcon").center();
    // Begins on an icon, so it must neither choose the row nor act as the icon.
    drag(icon, text);
    // Begins on one row and ends on another, which chooses neither.
    drag(text, textBox("3. Empty...").center());
    EXPECT_EQ(replayState(), ReplayState::NONE);
    // Ends on an icon of the row it began on. The row is chosen and the icon does not act.
    drag(text, icon);
    EXPECT_EQ(replayState(), ReplayState::PLAYING);
    EXPECT_FALSE(showsText("Delete?"));
}

TEST_F(ReplaySlots, TooltipsAreForTheMouse) {
    openList();
    const Point icon = pictureBox("ImportIcon", 0).center();
    hover(icon);
    EXPECT_TRUE(showsText("Import"));
    hover(OUTSIDE_THE_LIST);
    EXPECT_FALSE(showsText("Import"));
    hover(icon);
    // Closing the list must take the tooltip away, though the mouse has not moved.
    pressKey(keys::BACK);
    EXPECT_FALSE(showsText("Import"));
    openList();
    // A press on the icon, unlike the mouse resting there, shows no tooltip.
    click(icon);
    EXPECT_FALSE(showsText("Import"));

    device.screenInfo.supportsTouch = true;
    // The restart lets the game begin on a device that reports touch, where even hovering shows no
    // tooltip.
    restart();
    openList();
    hover(icon);
    EXPECT_FALSE(showsText("Import"));
}

TEST_F(ReplaySlots, AListThatReopensUnderTheMouseShowsNoTooltipUntilTheMouseMoves) {
    if (IS_WEB) GTEST_SKIP() << "the list stays where it is, away from the question";
    fillSlot(0);
    openList();
    clickPicture("DeleteIcon");
    // Taken before the press, because the question is gone afterwards and its place is needed
    // below.
    const Point yes = textBox("Yes").center();
    click(yes);
    frames(3);
    EXPECT_FALSE(showsText("Import"));

    // The question lay over an Import icon of the new list.
    const std::vector<Rect> icons = findPicture("ImportIcon");
    // Finds the import icon nearest to the press, the one that the mouse would now rest on.
    const auto distance = [&](const Rect& icon) {
        return std::hypot(icon.center().x - yes.x, icon.center().y - yes.y);
    };
    // Moving away and back counts as a movement, and brings the tooltip that was held back.
    hover(OUTSIDE_THE_LIST);
    hover(std::ranges::min(icons, {}, distance).center());
    EXPECT_TRUE(showsText("Import"));
}

TEST_F(ReplaySlots, EveryRowFitsASmallStageWhateverItsName) {
    windowSize = byEdition(Size{800, 600}, Size{2400, 1080});
    restart();
    // The length is given because the text contains a zero character, at which it would otherwise
    // end.
    std::string wild("\t\n\0W", 4);
    // Adds 2,097,152 letters, far more than a row can show.
    wild.append(2 << 20, 'W');
    fillSlot(0, sample(wild));
    fillSlot(1, sample("Backing in, number 2"));
    for (const std::string_view button : {"Replays", "Save Replay"}) {
        openList(button);
        const std::vector<Rect> icons = findPicture("ImportIcon");
        ASSERT_EQ(std::ssize(icons), AppConstants::MAX_USER_SAVES);
        // The last row must be as high as the first, not squeezed to fit.
        EXPECT_EQ(icons.back().height, icons.front().height);
        EXPECT_LE(icons.back().bottom(), mainStage().stageHeight());
        EXPECT_TRUE(showsText("2. Backing in, number 2"));
        // The tab, the line break and the zero character each show as a space, which with the one
        // after the number makes four.
        EXPECT_TRUE(showsTextWith("1.    WWW"));
        for (const hosts::ViewItem& item : view()) {
            if (!item.text.starts_with("1. ") && !item.text.starts_with("2. ")) continue;
            EXPECT_GE(item.box.x, 0);
            // The text must end before the icons begin. The first row's icon serves for both rows,
            // as the icons stand in columns.
            EXPECT_LT(item.box.right(), pictureBox("InfoIcon", 0).x);
        }
        pressKey(keys::BACK);
        // The second round needs a drive, since "Save Replay" shows only then.
        drive(5);
    }
    // Compared as a condition, so that a failure does not print two names of two million
    // characters.
    EXPECT_TRUE(storedName(0) == wild);
}

TEST_F(ReplaySlots, OnMobileTheListsNeedTheStoragePermission) {
    // The permission is missing and will be refused when asked for.
    device.hasPermission = device.grantsPermission = false;
    openList();
    EXPECT_EQ(showsList(), IS_WEB);
    if (IS_WEB) return;
    EXPECT_TRUE(showsText("Permission error"));
    clickText("Ok");

    // Granted only after the drive has ended.
    device.grantsPermission = true;
    drive(5);
    clickText("Save Replay");
    // The drive ends before the answer arrives, and a list for saving it must not open any more.
    clickText("Reset");
    frames();
    EXPECT_FALSE(showsList());

    // The permission is withdrawn but will be granted when asked for, so the list opens after all.
    device.hasPermission = false;
    openList();
    EXPECT_TRUE(showsList());
}

TEST_F(ReplaySlots, ADeleteInTheSaveListKeepsItOpenWithTheFreedSlotForTheDrive) {
    fillSlot(0);
    fillSlot(1);
    drive(5);
    openList("Save Replay");
    clickPicture("DeleteIcon", 0);
    clickText("Yes");
    EXPECT_TRUE(showsText("2. Sample"));
    // The freed first row offers to save the drive, which shows that the list is still the one for
    // saving.
    clickText("1. Save new recording...");
    enterName("Kept");
    EXPECT_TRUE(showsSetupView());
    // The list must not have turned into the one that plays replays.
    EXPECT_EQ(replayState(), ReplayState::NONE);
    EXPECT_EQ(storedName(0), "Kept");
    EXPECT_EQ(storedName(1), "Sample");
}

} // namespace
} // namespace quillane::app
