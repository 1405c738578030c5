// Turning back to the window after another window of the program has changed the store.
#include "journeys/replay_journey.h"
#include "platform/runtime/store.h"

namespace quillane::app {
namespace {

using Writes = hosts::MemoryStorage::Writes;

class FreshStart : public ReplayJourney {
protected:
    /// As another window does that has opened the store just now.
    static void saveElsewhere(int slot, const std::string& name) {
        Store other{std::string(Save::SAVE_NAME)};
        amf::Array slots = *other.get("recordings").as<amf::Array>();
        slots.resize(std::max<std::size_t>(slots.size(), slot + 1));
        slots[slot] = std::make_shared<const Bytes>(encodeReplay(sample(name)));
        other.set("recordings", std::move(slots));
        other.flush();
    }

    void turnTo() { engine().runtime().resume(); }
    bool isDue() { return engine().runtime().isRestartRequested(); }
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
             device.holdsAnswers = true;
             openList();
             clickPicture("ImportIcon", 2);
         },
         [this] {
             if constexpr (IS_MOBILE) clickText("Cancel");
             device.holdsAnswers = false;
             device.giveHeldAnswers();
         }},
    };
    for (const auto& [what, begin, end] : cases) {
        SCOPED_TRACE(what);
        begin();
        saveElsewhere(3, std::string(what));
        turnTo();
        frames(10);
        EXPECT_FALSE(isDue());
        end();
        frames(2);
        if (showsText("Close")) clickText("Close"); // the learner reads of what has come of it
        frames(2);
        EXPECT_TRUE(isDue());
        restart();
    }
}

TEST_F(FreshStart, ARenameFromAnOldViewIsRefusedAndTheFreshStartFollowsIt) {
    fillSlot(0);
    restart();
    openList();
    clickPicture("EditIcon");
    saveElsewhere(0, "Other");
    turnTo();
    enterName("Renamed");
    EXPECT_TRUE(showsText("Unable to save: another window has changed this slot meanwhile."));
    EXPECT_FALSE(isDue());
    clickText("Close");
    frames(FRAMES_PER_SECOND); // in which the store writes that the slot shows as before
    EXPECT_TRUE(isDue());
    restart();
    EXPECT_EQ(storedName(0), "Other");
}

TEST_F(FreshStart, DoesNotComeAfterAFailedWriteSinceWhatWasNotWrittenWouldBeLost) {
    saveElsewhere(1, "Other");
    memory.writes = Writes::FAIL;
    clickText("Truck");
    step("Top Speed:", 1);
    frames(60);
    turnTo();
    frames();
    EXPECT_FALSE(isDue());
    memory.writes = Writes::SUCCEED;
    frames(11 * FRAMES_PER_SECOND); // the store writes it at last
    EXPECT_FALSE(isDue()) << "not without another turn to the window";
    turnTo();
    EXPECT_TRUE(isDue());
}

} // namespace
} // namespace quillane::app
