// Turning back to the window after another window of the program has changed the store.
#include "journeys/replay_journey.h"
#include "platform/runtime/store.h"

namespace quillane::app {
namespace {

using Writes = hosts::MemoryStorage::Writes;

// Plays two windows on one store. saveElsewhere writes through a Store of its own, turnTo stands
// for the learner coming back to this window, and isDue tells whether the program has then asked
// its host for a fresh start. startAfresh carries that out with the view that the program wants to
// come back to.
class FreshStart : public ReplayJourney {
protected:
    /// As another window does that has opened the store just now.
    static void saveElsewhere(int slot, const std::string& name) {
        Store other{std::string(Save::SAVE_NAME)};
        amf::Array slots = *other.get("recordings").as<amf::Array>();
        // Only ever grows the list: writing slot 3 when there is one recording makes four places,
        // the two between them empty, and keeps the first.
        slots.resize(std::max<std::size_t>(slots.size(), slot + 1));
        slots[slot] = std::make_shared<const Bytes>(encodeReplay(sample(name)));
        other.set("recordings", std::move(slots));
        other.flush();
    }

    void turnTo() { engine().runtime().resume(); }
    bool isDue() { return engine().runtime().isRestartRequested(); }

    /// As a host does when the program has asked for it.
    void startAfresh() {
        // Start is not pressed here, unlike in restart, so a splash screen would still be in view
        // afterwards.
        launch(engine().runtime().nextResumption());
        frames(30);
    }

    static constexpr std::string_view REFUSAL = "Unable to save: another window has changed this slot meanwhile.";
};

TEST_F(FreshStart, ComesWhenTheLearnerTurnsToAWindowThatShowsLessThanTheStoreAndTakesNoMoreInput) {
    frames(60);
    turnTo();
    frames();
    EXPECT_FALSE(isDue()) << "nothing has changed";
    saveElsewhere(1, "Other");
    frames(60);
    EXPECT_FALSE(isDue()) << "not without a turn to the window";
    turnTo();
    ASSERT_TRUE(isDue());
    clickText("Truck"); // meant for the window as it was, which the store has left behind
    frames();
    EXPECT_FALSE(showsText("Top Speed:"));
}

// In each case something is under way when the learner turns to the window. The request has to
// wait for its end, but must not be forgotten.
TEST_F(FreshStart, WaitsUntilNothingThatTheLearnerHasBegunIsBrokenOff) {
    fillSlot(0);
    restart();
    const struct {
        std::string_view what;
        std::function<void()> begin, end;
    } cases[] = {
        {"a drive", [this] { drive(20); }, [this] { clickText("Reset"); }},
        {"a replay",
         [this] {
             openList();
             clickText("1. Sample");
         },
         [this] { clickPicture("StopButton"); }},
        {"the name dialog",
         [this] {
             openList();
             clickPicture("EditIcon");
         },
         [this] { clickText("Cancel"); }},
        {byEdition("an open dialog of the system", "the file browser"),
         [this] {
             // The device keeps its answer back, so the system's dialog stays open until the case
             // ends it.
             device.holdsAnswers = true;
             openList();
             clickPicture("ImportIcon", 2);
         },
         [this] {
             // The mobile edition shows a browser of its own here, which has to be closed within
             // the program.
             if constexpr (IS_MOBILE) clickText("Cancel");
             device.holdsAnswers = false;
             device.giveHeldAnswers();
         }},
    };
    for (const auto& [what, begin, end] : cases) {
        SCOPED_TRACE(what);
        begin();
        // Slot 3 is used by none of the cases, so the store changes without a clash. The name
        // differs from case to case, which makes it a real change every time.
        saveElsewhere(3, std::string(what));
        turnTo();
        frames(10);
        EXPECT_FALSE(isDue());
        end();
        frames(2);
        if (showsText("Close")) clickText("Close"); // the learner reads of what has come of it
        frames(2);
        // No second turnTo is needed: the turn made during the activity still counts once that is
        // over.
        EXPECT_TRUE(isDue());
        // Reads the changed store, so that the next case starts with nothing due.
        restart();
    }
}

TEST_F(FreshStart, ComesBackToWhatWasShownWithTheStoresSettingsAndWithoutTheSplashScreen) {
    fillSlot(0);
    restart();
    const struct {
        std::string_view view;
        std::string_view stored; // as earlier builds have kept it for the next run, and must go on reading it
        std::function<void()> open;
        std::function<bool()> isShown;
    } cases[] = {
        {"the setup view", "setup", [] {}, [this] { return showsSetupView(); }},
        {"the truck panel", "truck panel", [this] { clickText("Truck"); }, [this] { return showsText("Top Speed:"); }},
        {"the lot panel", "lot panel", [this] { clickText("Lot"); },
         [this] { return showsText("Maneuvering Space:"); }},
        {"the list of replays", "replays", [this] { openList(); }, [this] { return showsList(); }},
        {"the tractor setup screen", "tractor setup",
         [this] {
             clickText("Truck");
             clickText("Edit");
         },
         [this] { return showsText("Tractor Setup") && !showsText("Replays"); }},
        {"the information screen", "information",
         [this] {
             frames(10);
             clickText("Info");
         },
         [this] { return showsTextWith("53-foot"); }},
    };
    // Raised before each use, so the cases store 2, 3 and so on up to 7. A value left over from
    // the case before cannot pass for the one just stored.
    int topSpeed = 1;
    for (const auto& [view, stored, open, isShown] : cases) {
        SCOPED_TRACE(view);
        open();
        frames(20);
        ASSERT_TRUE(isShown());
        {
            Store other{std::string(Save::SAVE_NAME)}; // a setting that another window has changed
            other.set("topSpeed", static_cast<double>(++topSpeed));
            other.flush();
        }
        turnTo();
        ASSERT_TRUE(isDue());
        EXPECT_EQ(engine().runtime().nextResumption(), stored);
        startAfresh();
        EXPECT_FALSE(showsText("Start"));
        EXPECT_TRUE(isShown());
        EXPECT_EQ(Save::topSpeed(), topSpeed);
        // The new run has read the other window's setting and is level with the store again.
        EXPECT_FALSE(isDue());
        restart();
    }
}

TEST_F(FreshStart, AnAttemptWhoseSaveIsRefusedCanStillBeSavedWhereverTheRefusalIsLearnt) {
    // With late writes the outcome is known only after the program has gone on from saving, and
    // even then it has to lead back to the attempt.
    for (const Writes writes : {Writes::SUCCEED, Writes::SUCCEED_LATE}) {
        SCOPED_TRACE(writes == Writes::SUCCEED ? "at once" : "later");
        memory.writes = writes;
        driveIntoObstacle();
        // Slot 0 is filled after this window has read the store, so its list still offers "1. Save
        // new recording..." below.
        saveElsewhere(0, "Other");
        turnTo();
        openList("Save Replay");
        clickText("1. Save new recording...");
        enterName("Mine");
        frames(2);
        EXPECT_TRUE(showsText(REFUSAL));
        clickText("Close");
        frames(FRAMES_PER_SECOND);
        // The store is newer than the window, yet the attempt exists only in memory until it is
        // saved.
        EXPECT_FALSE(isDue()) << "the attempt would be lost";
        ASSERT_TRUE(isDriving());
        openList("Save Replay");
        EXPECT_TRUE(showsText("1. Other")) << "what the slot holds now";
        clickText("2. Save new recording...");
        enterName("Mine");
        frames(2);
        EXPECT_TRUE(showsSetupView());
        restart();
        EXPECT_EQ(storedName(0), "Other");
        EXPECT_EQ(storedName(1), "Mine");
        // Empties both slots, so that the second pass again finds the first one free.
        Save::deleteRecording(0);
        Save::deleteRecording(1);
        restart();
    }
}

// The window's list still shows the old recording when the rename or delete is confirmed. Carrying
// it out would hit a recording that the learner has never seen, so the other window's one must
// survive.
TEST_F(FreshStart, ASlotChangeFromAnOldViewIsRefusedAndTheListShowsWhatTheSlotHolds) {
    const struct {
        std::string_view what;
        std::function<void()> begin, end;
    } cases[] = {
        {"a rename", [this] { clickPicture("EditIcon"); }, [this] { enterName("Renamed"); }},
        {"a delete", [this] { clickPicture("DeleteIcon"); },
         [this] {
             clickText("Yes");
             frames(FRAMES_PER_SECOND); // the web edition writes it with the next flush
         }},
    };
    for (const auto& [what, begin, end] : cases) {
        SCOPED_TRACE(what);
        fillSlot(0);
        restart();
        openList();
        begin();
        // Has to come after begin, so that the dialog was opened for the recording that is now
        // replaced.
        saveElsewhere(0, "Other");
        turnTo();
        end();
        frames(2);
        EXPECT_TRUE(showsText(REFUSAL));
        clickText("Close");
        frames(FRAMES_PER_SECOND);
        if (!showsList()) openList();
        EXPECT_TRUE(showsText("1. Other"));
        // The refusal has already brought the list up to date, which leaves nothing for a fresh
        // start to do.
        EXPECT_FALSE(isDue()) << "it shows what the store holds";
        restart();
        EXPECT_EQ(storedName(0), "Other");
    }
}

// Two changes meet here: a recording saved elsewhere, which calls for a fresh start, and a top
// speed that exists only in this window because its write failed.
TEST_F(FreshStart, DoesNotComeAfterAFailedWriteSinceWhatWasNotWrittenWouldBeLost) {
    saveElsewhere(1, "Other");
    memory.writes = Writes::FAIL;
    clickText("Truck");
    step("Top Speed:", 1);
    frames(60);
    clickText("Close"); // that it is not saved yet
    turnTo();
    frames();
    EXPECT_FALSE(isDue());
    memory.writes = Writes::SUCCEED;
    frames(11 * FRAMES_PER_SECOND); // the store writes it at last
    // Unlike a turn made during a drive or a dialog, the one made while the write was outstanding
    // is not kept for later.
    EXPECT_FALSE(isDue()) << "not without another turn to the window";
    turnTo();
    EXPECT_TRUE(isDue());
}

} // namespace
} // namespace quillane::app
