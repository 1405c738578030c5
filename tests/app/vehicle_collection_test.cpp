/*
 * Saves, edits and deletes vehicles through a collection, then loads a new one from the same
 * storage to see what was kept. Tractors and trailers are two parallel lists, in which the same
 * index makes a pair. Several tests write to the store directly, to stand for another window, for
 * older data or for entries of the wrong type. The collection must then still act on the vehicle
 * it shows, wherever that one now lies in the store.
 */
#include "app/vehicle_collection.h"

#include <cctype>
#include <set>

#include "app/recording/stored_form.h"
#include "app/save.h"
#include "framework/edition.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/store.h"
#include "support/engine_test.h"

namespace quillane::app {
namespace {

using Writes = hosts::MemoryStorage::Writes;

// Where the custom vehicles begin in allTractors() and allTrailers(), which depends on the
// edition. save() takes an index into these lists, but deleteIndex() counts from the first custom
// vehicle.
constexpr int FIRST_CUSTOM = byEdition(5, 0);

TractorProperties tractorNamed(const std::string& name) {
    return TractorProperties(name, 0x800000, 8.5, 17.8, 4, 3.3, 20, 11.1, 2.8, 4.3, 2, 60);
}

TrailerProperties trailerMarked(char letter) {
    return TrailerProperties(8.5, 53, 4.1, 3, 37.5, 46.5, letter);
}

class VehicleCollectionTest : public EngineTest {
protected:
    // The engine and the collection are new, but the stored bytes stay, so whatever has not
    // reached the store is lost here.
    void restart() {
        startEngine();
        Save::initSave();
        vehicles.emplace();
        vehicles->loadData();
        frames();
    }

    /// The trailer is told from others by its colour, which is the first letter of the name.
    void save(int customIndex, const std::string& name) {
        vehicles->save(FIRST_CUSTOM + customIndex, tractorNamed(name), trailerMarked(name[0]));
    }

    /// Each custom vehicle as its name and its trailer's letter.
    std::string customs() {
        std::string text;
        for (int i = FIRST_CUSTOM; i < FIRST_CUSTOM + vehicles->numCustomVehicles(); ++i) {
            text += concat(*vehicles->allTractors()[i].name, static_cast<char>(vehicles->allTrailers()[i].color()));
        }
        return text;
    }

    std::optional<VehicleCollection> vehicles;
};

TEST_F(VehicleCollectionTest, ListsTheFactoryPresets) {
    restart();
    ASSERT_EQ(vehicles->numFixedPresets(), 5);
    // The sum comes to 17.3, but added up in doubles it may differ from a literal 17.3 in the last
    // bits, which would matter to an exact comparison.
    TractorProperties second("*Kenworth T680 76\"", 0x800000, 8.5, 17.8 - 4 - 20 + 4.5 + 19, 4.5, 3.3, 19, 11.1, 2.8,
                             4.4, 2, 42);
    second.isFixedPreset = true;
    EXPECT_EQ(vehicles->allTractors()[1], second);
    EXPECT_EQ(vehicles->allTrailers()[1], TrailerProperties(8.5, 53, 4.1, 3, 37.5, 46.5));
    EXPECT_THROW(vehicles->save(1, second, {}), RangeError);
}

TEST_F(VehicleCollectionTest, CustomVehiclesAreStoredOnlyWhenSavedAndInFeet) {
    restart();
    TractorProperties edited = vehicles->addNew();
    EXPECT_EQ(edited.name, "[Custom]");
    EXPECT_FALSE(edited.isFixedPreset);
    EXPECT_EQ(vehicles->allTractors()[FIRST_CUSTOM], edited);
    vehicles->addNew();

    // The scale of 12 must not reach the store: the wheelbase is set as 15 feet, and clone() below
    // gives the record in feet to compare with.
    edited.unitScale = 12;
    edited.setWheelBase(15);
    vehicles->save(FIRST_CUSTOM + 1, edited, vehicles->allTrailers()[FIRST_CUSTOM + 1]);
    vehicles->deleteIndex(0); // never saved, so the store must lose nothing
    // This one is never saved either, so a single custom vehicle is left after the restart.
    vehicles->addNew();
    restart();
    ASSERT_EQ(vehicles->numCustomVehicles(), 1);
    EXPECT_EQ(vehicles->allTractors()[FIRST_CUSTOM], edited.clone());
    EXPECT_EQ(vehicles->allTrailers()[FIRST_CUSTOM].currentKCRA(), 42);
}

TEST_F(VehicleCollectionTest, PassesOverStoredEntriesOfTheWrongType) {
    const auto tractor = [](const char* name) { return amf::decode(encodeRecord(tractorNamed(name))); };
    const auto trailer = [](char letter) { return amf::decode(encodeRecord(trailerMarked(letter))); };
    Store store{std::string(Save::SAVE_NAME)};
    store.set("tractors", amf::Array{7.0, tractor("A"), tractor("X"), tractor("B"), tractor("C"), tractor("Y")});
    store.set("trailers", amf::Array{trailer('w'), trailer('a'), tractor("x"), trailer('b'), trailer('c')});
    restart();
    // Entries are paired by position before the bad ones are dropped: 7.0 goes with w, X with a
    // tractor among the trailers, and Y has no partner. Dropping them first would give A the
    // trailer w.
    EXPECT_EQ(customs(), "AaBbCc");

    // A is the first vehicle shown but the second one stored, so the index has to be translated
    // before the store is changed.
    vehicles->deleteIndex(0);
    save(1, "D");
    vehicles->addNew();
    save(2, "E");
    restart();
    EXPECT_EQ(customs(), "BbDDEE");
}

TEST_F(VehicleCollectionTest, AChangeReachesTheVehicleActedOnThoughAnotherWindowHasChangedTheListMeanwhile) {
    restart();
    for (const char letter : {'a', 'b'}) { // one tractor with two trailers
        vehicles->addNew();
        vehicles->save(FIRST_CUSTOM + vehicles->numCustomVehicles() - 1, tractorNamed("T"), trailerMarked(letter));
    }
    // Plays the other window: it opens the same store, changes both lists and writes them back.
    // Both lists must be there already, as the results of as() are dereferenced unchecked.
    const auto changeElsewhere = [](const std::function<void(amf::Array & tractors, amf::Array & trailers)>& change) {
        Store other{std::string(Save::SAVE_NAME)};
        amf::Array tractors = *other.get("tractors").as<amf::Array>(),
                   trailers = *other.get("trailers").as<amf::Array>();
        change(tractors, trailers);
        other.set("tractors", std::move(tractors));
        other.set("trailers", std::move(trailers));
        other.flush();
    };
    changeElsewhere([](amf::Array& tractors, amf::Array& trailers) {
        tractors.erase(tractors.begin());
        trailers.erase(trailers.begin());
    });
    int refusals = 0;
    // The vehicle with trailer b is still at 1 here but has moved to 0 in the store. Both tractors
    // are named T, so the name cannot tell which one is meant.
    vehicles->save(FIRST_CUSTOM + 1, tractorNamed("T"), trailerMarked('c'), [&] { ++refusals; });
    vehicles->deleteIndex(0, [&] { ++refusals; }); // which the other window has deleted already
    EXPECT_EQ(refusals, 0);

    changeElsewhere(
        [](amf::Array&, amf::Array& trailers) { trailers[0] = amf::decode(encodeRecord(trailerMarked('x'))); });
    // The stored trailer is now x, where this window last saved c. Saving or deleting would
    // destroy a change that was never shown here, so both are refused and x stays.
    vehicles->save(FIRST_CUSTOM, tractorNamed("T"), trailerMarked('d'), [&] { ++refusals; });
    EXPECT_EQ(refusals, 1);
    vehicles->deleteIndex(0, [&] { ++refusals; });
    EXPECT_EQ(refusals, 2);
    restart();
    EXPECT_EQ(customs(), "Tx");
}

TEST_F(VehicleCollectionTest, ANewVehicleIsStoredOnceThoughAWriteThatTookPlaceWasReportedAsFailed) {
    restart();
    vehicles->addNew();
    memory.writes = Writes::WRITE_AND_FAIL;
    save(0, "New");
    memory.writes = Writes::SUCCEED;
    frames(11 * FRAMES_PER_SECOND); // the store tries again
    restart();
    // Had the second attempt added the vehicle instead of recognising it, this would read
    // "NewNNewN".
    EXPECT_EQ(customs(), "NewN");
}

/// Stores custom vehicles as an older version did, or another program, with the identity given if there is one.
void storeVehicles(const std::vector<std::pair<std::string, std::optional<amf::Value>>>& vehicles) {
    amf::Array tractors, trailers;
    for (const auto& [name, id] : vehicles) {
        amf::Value tractor = amf::decode(encodeRecord(tractorNamed(name)));
        // Without an identity the member is left out altogether, which is not the same as storing
        // a 0.
        if (id) std::get<amf::TypedObject>(tractor).members.push_back({"vehicleId", *id});
        tractors.push_back(std::move(tractor));
        trailers.push_back(amf::decode(encodeRecord(trailerMarked(static_cast<char>(std::tolower(name[0]))))));
    }
    Store store{std::string(Save::SAVE_NAME)};
    store.set("tractors", std::move(tractors));
    store.set("trailers", std::move(trailers));
    store.flush();
}

TEST_F(VehicleCollectionTest, TractorsStoredWithoutIdentitiesAreKnownAlikeInEveryWindowAndReadingWritesNothing) {
    storeVehicles({{"A", {}}, {"A", {}}, {"B", {}}});
    restart();
    const std::vector<Save::VehicleId> ids = Save::getVehicleIds();
    EXPECT_FALSE(Save::isWriting());
    // Even the two tractors alike in everything, trailers included, must get different identities,
    // and 0 is not one of them.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
    restart(); // as another window that opens the same store before this one has written
    // The identities have to follow from what is stored. Random ones would differ here, since
    // nothing was written in between.
    EXPECT_EQ(Save::getVehicleIds(), ids);

    vehicles->deleteIndex(0); // the other of the two alike keeps its identity
    save(0, "C");
    restart();
    EXPECT_EQ(customs(), "CCBb");
}

TEST_F(VehicleCollectionTest, AnEditOrADeleteActsOnTheTractorShownAndOnlyOnItWhateverIdentityItHolds) {
    // The second one shares the first one's identity, or holds none that can be used.
    const std::pair<const char*, amf::Value> held[] = {
        {"1", 1.0},
        {"1.5", 1.5},
        {"a text", std::string("1")},
        {"NaN", NOT_A_NUMBER},
        {"0", 0.0},
        {"0.5", 0.5},
        {"-1", -1.0},
        {"2^53", 0x1p53},
        {"2^60", 0x1p60},
    };
    for (const auto& [what, second] : held) {
        SCOPED_TRACE(what);
        // Each round starts from empty storage, so no identity from the round before can play a
        // part.
        memory.blocks.clear();
        startEngine();
        storeVehicles({{"A", 1.0}, {"B", second}});
        restart();
        save(1, "C");
        restart();
        // If the shared identity 1 alone decided, saving the second tractor could change A
        // instead, or both.
        EXPECT_EQ(customs(), "AaCC");
        vehicles->deleteIndex(1);
        save(0, "D");
        restart();
        EXPECT_EQ(customs(), "DD");
    }
}

TEST_F(VehicleCollectionTest, TheSelectionIsClampedAtFirstAndThenCheckedStoredAndAnnounced) {
    Save::setSelectedTractorIndex(9);
    restart();
    // With five vehicles the last index is 4. The 9 in the store is left alone until a selection
    // is made.
    EXPECT_EQ(vehicles->selectedIndex(), 4);
    EXPECT_EQ(Save::selectedTractorIndex(), 9);

    std::vector<int> heard;
    vehicles->listen(VehicleSelectedEvent::VEHICLE_SELECTED, &*vehicles,
                     [&](const VehicleSelectedEvent& event) { heard.push_back(event.selectedIndex); });
    // Choosing the index that is selected already is still stored and announced, while those out
    // of range throw and are not heard.
    vehicles->setSelectedIndex(4);
    for (const int outside : {-1, 5}) EXPECT_THROW(vehicles->setSelectedIndex(outside), RangeError);
    EXPECT_EQ(heard, std::vector{4});
    EXPECT_EQ(Save::selectedTractorIndex(), 4);
}

} // namespace
} // namespace quillane::app
