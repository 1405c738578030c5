/*
 * Tests settings and replay slots against a storage in memory that can be told to fail, to answer
 * late or to write and still report a failure. Saving answers at once with an outcome; PENDING
 * means that a later frame brings the final one through a callback. Until then the slot shows the
 * new replay, and a failure or refusal puts back the one that counts. A second Store on the same
 * name plays another window, and restart() reads everything anew, which shows what was really
 * written.
 */
#include "app/save.h"

#include "app/recording/stored_form.h"
#include "framework/edition.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/store.h"
#include "support/engine_test.h"

namespace quillane::app {
namespace {

using Writes = hosts::MemoryStorage::Writes;

class SaveTest : public EngineTest {
protected:
    SaveTest() { Save::initSave(); }

    // A new engine needs initSave() again; what the tests read afterwards comes from storage.
    void restart() {
        startEngine();
        Save::initSave();
    }

    static Save::Written store(const std::string& name, int slot, std::function<void(Save::Written)> onLate = {}) {
        const SaveData data(name, SaveData::USER_SAVE, std::make_shared<SerializableRecording>(), slot);
        return Save::saveRecording(data, std::move(onLate));
    }

    /// Whether the replay is written, or is being written.
    static bool save(const std::string& name, int slot, std::function<void()> onLateFailure = {}) {
        // onLateFailure is copied, as the callback may run after save() has returned. A REFUSED
        // here fails the test, so clashes between windows go through store() instead.
        const Save::Written outcome = store(name, slot, [onLateFailure](Save::Written outcome) {
            if (outcome == Save::Written::YES) return;
            EXPECT_EQ(outcome, Save::Written::FAILED);
            if (onLateFailure) onLateFailure();
        });
        return outcome == Save::Written::YES || outcome == Save::Written::PENDING;
    }

    /// As another window of the program does, which has opened the store just now.
    static void saveElsewhere(const std::string& name, int slot) {
        Store other{std::string(Save::SAVE_NAME)};
        SerializableRecording recording;
        recording.name = name;
        amf::Array slots = *other.get("recordings").as<amf::Array>();
        // Grows the list where the slot lies past its end and never shrinks it, so the other
        // replays stay.
        slots.resize(std::max<std::size_t>(slots.size(), slot + 1));
        slots[slot] = std::make_shared<const Bytes>(encodeReplay(recording));
        other.set("recordings", std::move(slots));
        other.flush();
    }

    /// The name of each slot's recording, and a dash for an empty slot.
    static std::string slots() {
        std::string names;
        for (const SaveData& slot : Save::getSavedRecordings()) {
            names += slot.type == SaveData::EMPTY_SAVE ? "-" : slot.recording()->name.value();
        }
        return names;
    }

    static std::string settings() {
        return concat(Save::numLaunches(), ' ', Save::topSpeed(), ' ', Save::kcra(), ' ', Save::selectedTractorIndex(),
                      ' ', Save::getFarWallDistance("Lot"), ' ', Save::getSpaceBetweenTrucks("Lot"), ' ',
                      Save::scenarioName(), ' ', Save::lastFileBrowseDirectory().value_or("none"));
    }
};

TEST_F(SaveTest, SettingsHaveDefaultsAndOutlastTheRun) {
    EXPECT_EQ(settings(), "1 5 40 0 -1 -1 Alley Dock none");
    Save::setNumLaunches(2);
    Save::setFarWallDistance("Lot", 90);
    Save::setFarWallDistance("Other", 50);
    Save::setScenarioName("Lot");
    Save::setLastFileBrowseDirectory("/a\xFF");
    Save::setTopSpeed(9); // no flush follows these
    Save::setKcra(37.5);
    Save::setSelectedTractorIndex(3);
    Save::setSpaceBetweenTrucks("Lot", 10.5);
    restart();
    EXPECT_EQ(settings(), "2 9 37.5 3 90 10.5 Lot /a\xFF");

    // 0, NaN and an empty name read back as the defaults 5, 40 and Alley Dock, while the other
    // settings keep their values.
    Save::setTopSpeed(0);
    Save::setKcra(NOT_A_NUMBER);
    Save::setScenarioName("");
    EXPECT_EQ(settings(), "2 5 40 3 90 10.5 Alley Dock /a\xFF");
}

TEST_F(SaveTest, SlotsKeepTheirPlaces) {
    EXPECT_FALSE(Save::hasSavedRecordings());
    EXPECT_TRUE(save("a", 3) && save("b", 1));
    EXPECT_EQ(slots(), "-b-a");
    const auto shared = Save::getSavedRecording(1);
    EXPECT_EQ(Save::getSavedRecordings()[1].recording(), shared);

    // Saves the shared record under a new name; that it is still called b shows the slot got a
    // copy of its own.
    Save::saveRecording(SaveData("c", SaveData::USER_SAVE, shared, 1));
    EXPECT_EQ(shared->name, "b");
    memory.writeCount = 0;
    Save::deleteRecording(3);
    Save::deleteRecording(4);
    // Slot 4 holds nothing, so deleting it writes nothing: one write on mobile, and none yet on
    // the web, which waits for a flush.
    EXPECT_EQ(memory.writeCount, byEdition(0, 1));
    EXPECT_EQ(slots(), "-c--");
    restart();
    EXPECT_EQ(slots(), "-c--");
    EXPECT_FALSE(Save::getSavedRecording(4));
    EXPECT_THROW(SaveData("a", "usersave", nullptr, 0), ArgumentError);
}

TEST_F(SaveTest, AReplayThatIsNotWrittenLeavesItsSlotAsItWas) {
    save("a", 0);
    memory.writes = Writes::FAIL;
    EXPECT_FALSE(save("b", 0));
    EXPECT_FALSE(save("c", 2));
    EXPECT_EQ(slots(), "a");

    memory.writes = Writes::FAIL_LATE;
    std::string slotsAtFailure;
    // Counts as saved while pending; the callback then finds the slot already restored.
    EXPECT_TRUE(save("d", 0, [&] { slotsAtFailure = slots(); }));
    frames();
    EXPECT_EQ(slotsAtFailure, "a");

    save("e", 1); // its late failure must not take away the replay that follows it
    memory.writes = Writes::SUCCEED;
    save("f", 1);
    frames();
    restart();
    EXPECT_EQ(slots(), "af");

    // The old replay comes back, since the learner has been told that it is still there.
    memory.writes = Writes::WRITE_AND_FAIL;
    EXPECT_FALSE(save("g", 1));
    EXPECT_EQ(slots(), "af");
    memory.writes = Writes::SUCCEED;
    // Time for f to be written over g, which the storage took although it reported a failure;
    // without it the restart could show g.
    frames(FRAMES_PER_SECOND);
    restart();
    EXPECT_EQ(slots(), "af");
}

TEST_F(SaveTest, RefusesToReplaceWhatAnotherWindowHasPutInASlotMeanwhileAndThenShowsIt) {
    save("a", 0);
    save("b", 1);
    saveElsewhere("x", 1);
    EXPECT_TRUE(Save::isBehindStore());
    // The slot has changed since it was last read, so c is not written, and the refusal brings in
    // x.
    EXPECT_EQ(store("c", 1), Save::Written::REFUSED);
    EXPECT_EQ(slots(), "ax") << "what the store holds";
    EXPECT_FALSE(Save::isBehindStore());

    saveElsewhere("y", 2);
    memory.writes = Writes::SUCCEED_LATE;
    std::optional<Save::Written> lateOutcome;
    // y is in the slot already, but with late storage the clash comes out a frame later, and e
    // shows until then.
    EXPECT_EQ(store("e", 2, [&](Save::Written outcome) { lateOutcome = outcome; }), Save::Written::PENDING);
    EXPECT_EQ(slots(), "axe");
    frames();
    EXPECT_EQ(lateOutcome, Save::Written::REFUSED);
    EXPECT_EQ(slots(), "axy");

    saveElsewhere("z", 1);
    bool isRefused = false;
    Save::deleteRecording(1, [&] { isRefused = true; });
    EXPECT_EQ(slots(), "a-y");
    frames(FRAMES_PER_SECOND); // the web edition writes it with the next flush
    EXPECT_TRUE(isRefused);
    EXPECT_EQ(slots(), "azy");
    restart();
    EXPECT_EQ(slots(), "azy");
}

TEST_F(SaveTest, EntriesOfTheWrongTypeCountAsUnset) {
    // Started without initSave(), so that the wrong entries are in place before Save reads them on
    // restart().
    startEngine();
    Store store{std::string(Save::SAVE_NAME)};
    // A replay without its top speed is as unreadable as one cut short.
    const amf::TypedObject vehicle{"VehicleProperties", {{"acceleration", 1.0}}};
    const amf::TypedObject replay{"com.velmaran.recording.SerializableRecording", {{"vehicleProperties", vehicle}}};
    // A number, three zero bytes and a replay that cannot be decoded: each still takes up a slot,
    // shown as a dash, so the places of later slots do not shift.
    store.set("recordings",
              amf::Array{1.0, std::make_shared<const Bytes>(3), std::make_shared<const Bytes>(amf::encode(replay))});
    for (const char* key : {"topSpeed", "scenarioName", "lastBrowsePath", "tractors"}) store.set(key, true);
    store.set("selectedTractorIndex", -4.0);
    restart();
    EXPECT_EQ(settings(), "1 5 40 0 -1 -1 Alley Dock none");
    EXPECT_TRUE(Save::getTractors().empty());
    EXPECT_EQ(slots(), "---");
    save("a", 3);
    EXPECT_EQ(slots(), "---a");
}

} // namespace
} // namespace quillane::app
