/*
 * Checks the byte form of a replay in both directions: bytes are decoded into a
 * SerializableRecording, and the record is encoded again and compared. A sample file serves as
 * complete input, while partial replays are built from loose members to try defaults, odd types
 * and malformed values. Tolerance has a limit that the tests mark out: unknown members and some
 * wrong list elements are put up with, but a record of the wrong class, a doubled member or a cut
 * file raises FormatError.
 */
#include "app/recording/stored_form.h"

#include <algorithm>

#include "app/recording/recorded_action.h"
#include "platform/runtime/amf/value.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/file_system.h"
#include "support/engine_test.h"

namespace quillane::app {
namespace {

using amf::Array;
using amf::TypedObject;
using amf::Value;
using namespace std::string_literals;

/// Written by another encoder, with its members in another order.
Bytes sample() {
    return readFile(testDataPath("hard-left.qlx"), 1 << 20);
}

// Wraps the members in the class name that decodeReplay() expects, so a test gives just those it
// is about.
Bytes replayWith(std::vector<amf::Member> members) {
    return amf::encode(TypedObject{"com.velmaran.recording.SerializableRecording", std::move(members)});
}

// Sorts members by name down through nested objects, so that == no longer depends on the order of
// writing. Lists stay as they are, since their order carries meaning.
Value withMembersSorted(Value value) {
    if (auto* object = std::get_if<TypedObject>(&value)) {
        std::sort(object->members.begin(), object->members.end(), [](auto& a, auto& b) { return a.name < b.name; });
        for (amf::Member& member : object->members) member.value = withMembersSorted(member.value);
    }
    return value;
}

TEST(StoredForm, ReadsAnotherEncodersFileAndWritesTheSameValuesBack) {
    const SerializableRecording replay = decodeReplay(sample());
    EXPECT_EQ(replay.name, "Hard left");
    ASSERT_EQ(replay.actions->size(), 334u);
    EXPECT_EQ(replay.actions->front(), RecordableVehicleAction::MAX_SPEED);
    // Holds because the first action is the top speed.
    EXPECT_EQ(replay.values->front(), replay.vehicleProperties->maxSpeed());
    EXPECT_EQ(replay.frameTimes->back(), 266);
    EXPECT_EQ(replay.lotSettings->scenarioName, "90° Back-In");
    EXPECT_EQ(replay.lotSettings->farWallDistance, 135);
    EXPECT_FALSE(replay.lotSettings->selectedObstacleTrailers->at(7));
    EXPECT_EQ(replay.tractorProperties->wheelBase(), 20);
    EXPECT_EQ(replay.trailerProperties->currentKCRA(), 40);

    // and the members that it could not know of, which older readers skip
    Value original = amf::decode(sample());
    // The writer puts these in as null, so the original needs them too before the two can match.
    for (const char* name : {"stageWidth", "stageHeight", "dockHeight"}) {
        std::get<TypedObject>(original).members.push_back({name, Value()});
    }
    EXPECT_TRUE(withMembersSorted(amf::decode(encodeReplay(replay))) == withMembersSorted(original));
}

TEST(StoredForm, KeepsDefaultsSkipsUnknownMembersAndTakesEitherKindOfNumber) {
    const SerializableRecording replay = decodeReplay(replayWith({
        {"comment", TypedObject{"Other", {{"name", Array{"turn"s}}}}},
        {"actions", Array{"turn"s}},
        {"frameTimes", Array{3e8}},
        {"vehicleProperties",
         TypedObject{
             "VehicleProperties",
             {{"maxSpeed", 2.0}, {"acceleration", 1.0}, {"steeringIncrement", 1.0}, {"maxSteeringAngle", 0.4 * PI}}}},
        {"trailerProperties", TypedObject{"TrailerProperties", {{"kcraMax", 40.0}, {"color", 4294967295.0}}}},
        {"lotSettings", TypedObject{"com.velmaran.LotSettingsData", {{"farWallDistance", 63.9}}}},
    }));
    // The second round shows that absent members stay absent through encoding and do not turn into
    // written defaults.
    for (const SerializableRecording& each : {replay, decodeReplay(encodeReplay(replay))}) {
        EXPECT_EQ(each.actions, std::vector{RecordableVehicleAction::TURN});
        EXPECT_EQ(each.frameTimes, std::vector{300'000'000});
        EXPECT_EQ(each.vehicleProperties, VehicleProperties(1, 1, 2));
        // kcraMax alone does not set the current value.
        EXPECT_EQ(each.trailerProperties->currentKCRA(), 0);
        EXPECT_EQ(each.trailerProperties->color(), 0xFFFFFFFF);
        EXPECT_EQ(each.lotSettings, LotSettingsData{.farWallDistance = 63});
        // NaN marks a number that was not given; it equals nothing, itself included, hence isnan.
        EXPECT_TRUE(std::isnan(each.graphicsScale) && std::isnan(each.tractorX));
        EXPECT_FALSE(each.stageWidth || each.stageHeight || each.dockHeight);
        EXPECT_FALSE(each.name || each.values || each.tractorProperties);
    }
}

TEST(StoredForm, TakesListElementsOfTheWrongKindForWhatTheyCountAs) {
    // The first five count as false and the rest as true, as in ECMAScript, where "no" and an
    // empty array are true.
    const Array flags{Value(), false, 0.0, NOT_A_NUMBER, ""s, true, -1.0, "no"s, Array()};
    const SerializableRecording replay = decodeReplay(replayWith({
        {"values", Array{Value(), "1"s, Array{1.0}, 0.5}},
        {"frameTimes", Array{true, 2.5, 3.0}},
        {"lotSettings", TypedObject{"com.velmaran.LotSettingsData", {{"selectedObstacleTrailers", flags}}}},
    }));
    EXPECT_EQ(replay.values, (std::vector{0.0, 0.0, 0.0, 0.5}));
    // A fraction in this list becomes 0 rather than being cut to 2, unlike farWallDistance, where
    // 63.9 gives 63.
    EXPECT_EQ(replay.frameTimes, (std::vector{0, 0, 3}));
    EXPECT_EQ(replay.lotSettings->selectedObstacleTrailers,
              (std::vector{false, false, false, false, false, true, true, true, true}));
}

TEST(StoredForm, AnEntryTurnsIntoItsNamedFormAndBack) {
    const RecordedAction entry{.action = RecordableVehicleAction::MAX_SPEED, .value = 5, .frame = 3};
    const SerializableRecordedAction named = SerializableRecordedAction::parse(entry);
    EXPECT_EQ(named.action, "changeMaxSpeed");
    EXPECT_EQ(RecordedAction::parse(named), entry);

    const SerializableRecordedAction nameless(std::nullopt, 5, 3);
    // Without a name the 5 and the 3 are dropped.
    EXPECT_TRUE(nameless.value == 0 && nameless.frame == 0);
    EXPECT_THROW(RecordedAction::parse(nameless), Error);
}

TEST(StoredForm, WritesFeetAndValidTextWhateverTheRecordHolds) {
    SerializableRecording replay = decodeReplay(sample());
    replay.name = "a\xFF";
    // Lengths are written free of this scale, so the wheel base still reads back as 20.
    replay.tractorProperties->unitScale = 10;
    replay = decodeReplay(encodeReplay(replay));
    EXPECT_EQ(replay.name, "a\uFFFD");
    EXPECT_EQ(replay.tractorProperties->wheelBase(), 20);
}

TEST(StoredForm, RefusesWhatIsNotAReplay) {
    // Complete but for maxSpeed, which is therefore the one reason to refuse it.
    const Value aVehicle = TypedObject{"VehicleProperties",
                                       {{"acceleration", 1.0}, {"steeringIncrement", 1.0}, {"maxSteeringAngle", 1.0}}};
    // "Turn" fails on its capital, since "turn" is accepted; null fails among actions although it
    // counts as 0 among values.
    const Bytes cases[] = {
        replayWith({{"vehicleProperties", aVehicle}}), // without its top speed
        replayWith({{"trailerProperties", TypedObject{"TrailerProperties", {{"color", NOT_A_NUMBER}}}}}),
        replayWith({{"tractorProperties", TypedObject{"TractorProperties", {{"cabColor", -INFINITE}}}}}),
        amf::encode(Value()),
        encodeRecord(TractorProperties()),
        replayWith({{"name", 1.0}}),
        replayWith({{"values", Array()}, {"values", Array()}}),
        replayWith({{"actions", Array{"Turn"s}}}),
        replayWith({{"actions", Array{Value()}}}),
        replayWith({{"frameTimes", Array{NOT_A_NUMBER}}}),
        replayWith({{"frameTimes", Array{1e12}}}),
        replayWith({{"tractorProperties", TypedObject{"TrailerProperties"}}}),
    };
    for (const Bytes& bytes : cases) EXPECT_THROW(decodeReplay(bytes), FormatError) << "case " << &bytes - cases;

    const Bytes whole = sample();
    // Prefixes of 0, 7, 14 bytes and so on, the empty one included.
    for (std::size_t size = 0; size < whole.size(); size += 7) {
        EXPECT_THROW(decodeReplay(ByteView(whole).first(size)), FormatError) << size;
    }
}

} // namespace
} // namespace quillane::app
