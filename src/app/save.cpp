#include "app/save.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/app_constants.h"
#include "app/recording/stored_form.h"
#include "framework/edition.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/store.h"

namespace quillane::app {

namespace {

constexpr std::string_view TRACTORS = "tractors";
constexpr std::string_view TRAILERS = "trailers"; // parallel to the tractors
constexpr std::string_view NUM_LAUNCHES = "numLaunches";
constexpr std::string_view SELECTED_TRACTOR_INDEX = "selectedTractorIndex";
constexpr std::string_view TOP_SPEED = "topSpeed";
constexpr std::string_view KCRA = "KCRA";
constexpr std::string_view FAR_WALL_DISTANCE = ":farWallDistance"; // after the lot's name, as is the next
constexpr std::string_view SPACE_BETWEEN_TRUCKS = ":spaceBetweenTrucks";
constexpr std::string_view SCENARIO_NAME = "scenarioName";
constexpr std::string_view VERSION = "version";
constexpr std::string_view LAST_BROWSE_PATH = "lastBrowsePath";
/// A filled slot is a byte array that holds the typed record exactly as a replay file does. So a flush has only to
/// copy the slots, and none is decoded until it is asked for.
constexpr std::string_view RECORDINGS = "recordings";

constexpr int DEFAULT_TOP_SPEED = 5;
constexpr int UNSET_LOT_VALUE = -1;

struct DecodedSlot {
    amf::ByteArray bytes;
    std::shared_ptr<const SerializableRecording> recording;
};

struct State {
    Store store{std::string(Save::SAVE_NAME)};
    std::map<int, DecodedSlot> decodedSlots;
};

Store& store() {
    return perRun<State>().store;
}

void setNumber(std::string_view key, double number) {
    store().set(key, number);
}

void setAndFlush(std::string_view key, amf::Value value) {
    store().set(key, std::move(value));
    store().flush();
}

enum class Flush { NOW, LATER };

bool isSetNumber(const amf::Value& value) {
    const double* number = value.as<double>();
    return number && *number != 0 && !std::isnan(*number);
}

/// Another program may have set the key by the time that the default is written, and then it keeps that value.
void setDefault(std::string_view key, amf::Value fallback, bool (*isSet)(const amf::Value&)) {
    if (store().get(key) == fallback) return;
    store().change([key = std::string(key), fallback = std::move(fallback), isSet](amf::TypedObject& data) {
        if (!isSet(data[key])) Store::setIn(data, key, fallback);
    });
}

double numberOr(std::string_view key, double fallback, Flush flush = Flush::NOW) {
    if (isSetNumber(store().get(key))) return *store().get(key).as<double>();
    setDefault(key, fallback, isSetNumber);
    if (flush == Flush::NOW) store().flush();
    return fallback;
}

amf::Array listFrom(const amf::Value& value) {
    const amf::Array* list = value.as<amf::Array>();
    return list ? *list : amf::Array();
}

amf::Array listIn(const amf::TypedObject& data, std::string_view key) {
    return listFrom(data[key]);
}

amf::Array listOf(std::string_view key) {
    return listFrom(store().get(key));
}

bool hasIndex(const amf::Array& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

void putEntryIn(amf::TypedObject& data, std::string_view key, std::size_t index, const amf::Value& entry) {
    amf::Array list = listIn(data, key);
    if (index >= list.size()) list.resize(index + 1);
    list[index] = entry;
    Store::setIn(data, key, std::move(list));
}

/// A slot is the same slot in every program; the change is made to it alone.
Store::ChangeId putSlot(std::size_t index, amf::Value entry) {
    return store().change([index, entry = std::move(entry)](amf::TypedObject& data) {
        amf::Array slots = listIn(data, RECORDINGS);
        if (entry == amf::Value() && index >= slots.size()) return; // an empty slot past the end is empty already
        putEntryIn(data, RECORDINGS, index, entry);
    });
}

/// Where the custom vehicle `vehicle`, which was at `index`, is in `tractors`, which another program may have
/// changed since; nothing if it is no longer there.
std::optional<std::size_t> placeOf(const amf::Array& tractors, std::size_t index, const amf::Value& vehicle) {
    if (index < tractors.size() && tractors[index] == vehicle) return index;
    const auto found = std::find(tractors.begin(), tractors.end(), vehicle);
    if (found == tractors.end()) return std::nullopt;
    return found - tractors.begin();
}

template <class Record>
std::optional<Record> recordIn(ByteView bytes, std::string_view key, std::size_t index) {
    try {
        return decodeRecord<Record>(bytes);
    } catch (const FormatError& error) {
        trace("Passing over entry ", index, " of the stored ", key, ": ", error.what());
        return std::nullopt;
    }
}

template <class Record>
std::vector<std::optional<Record>> recordsOf(std::string_view key) {
    std::vector<std::optional<Record>> records;
    for (const amf::Value& entry : listOf(key)) {
        records.push_back(recordIn<Record>(amf::encode(entry), key, records.size()));
    }
    return records;
}

std::shared_ptr<const SerializableRecording> recordingIn(const amf::Array& slots, int index) {
    DecodedSlot& decoded = perRun<State>().decodedSlots[index];
    const amf::ByteArray* bytes = slots[index].as<amf::ByteArray>();
    if (!bytes) {
        decoded = {};
    } else if (decoded.bytes != *bytes) {
        auto recording = recordIn<SerializableRecording>(**bytes, RECORDINGS, index);
        decoded = {*bytes, recording ? std::make_shared<SerializableRecording>(std::move(*recording)) : nullptr};
    }
    return decoded.recording;
}

} // namespace

void Save::initSave() {
    if (store().isEmpty()) resetSave();
}

void Save::resetSave() {
    // Not if another program has filled the store by the time that this is written.
    store().change([](amf::TypedObject& data) {
        if (!data.members.empty()) return;
        Store::setIn(data, TRACTORS, amf::Array());
        Store::setIn(data, TRAILERS, amf::Array());
        Store::setIn(data, NUM_LAUNCHES, 1.0);
        Store::setIn(data, SELECTED_TRACTOR_INDEX, 0.0);
        Store::setIn(data, RECORDINGS, amf::Array());
        Store::setIn(data, VERSION, static_cast<double>(SAVE_VERSION));
    });
    store().flush();
}

int Save::numLaunches() {
    return toInt(numberOr(NUM_LAUNCHES, 1, Flush::LATER));
}

void Save::setNumLaunches(int count) {
    setAndFlush(NUM_LAUNCHES, static_cast<double>(count));
}

void Save::saveCustomVehicle(const TractorProperties& tractor, const TrailerProperties& trailer, int index) {
    // One place in both lists, so that the pair stays a pair even if their lengths have come to differ.
    const amf::Array tractors = listOf(TRACTORS);
    const amf::Value replaced = hasIndex(tractors, index) ? tractors[index] : amf::Value();
    const std::size_t place = hasIndex(tractors, index) ? index : tractors.size();
    store().change([place, replaced, tractor = amf::decode(encodeRecord(tractor.clone())),
                    trailer = amf::decode(encodeRecord(trailer.clone()))](amf::TypedObject& data) {
        const amf::Array tractors = listIn(data, TRACTORS);
        // Another program may have added or deleted vehicles: the one replaced is found by what it holds.
        const std::size_t at =
            replaced == amf::Value() ? tractors.size() : placeOf(tractors, place, replaced).value_or(tractors.size());
        putEntryIn(data, TRACTORS, at, tractor);
        putEntryIn(data, TRAILERS, at, trailer);
    });
    store().flush();
}

std::vector<std::optional<TractorProperties>> Save::getTractors() {
    return recordsOf<TractorProperties>(TRACTORS);
}

std::vector<std::optional<TrailerProperties>> Save::getTrailers() {
    return recordsOf<TrailerProperties>(TRAILERS);
}

void Save::deleteVehicleByIndex(int index) {
    const amf::Array tractors = listOf(TRACTORS);
    if (hasIndex(tractors, index)) {
        // Another program may have added or deleted vehicles: the one deleted is found by what it holds.
        store().change([index, deleted = tractors[index]](amf::TypedObject& data) {
            const std::optional<std::size_t> at = placeOf(listIn(data, TRACTORS), index, deleted);
            if (!at) return;
            for (const std::string_view key : {TRACTORS, TRAILERS}) {
                amf::Array list = listIn(data, key);
                if (*at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
                Store::setIn(data, key, std::move(list));
            }
        });
    }
    store().flush();
}

int Save::topSpeed() {
    return std::clamp(toInt(numberOr(TOP_SPEED, DEFAULT_TOP_SPEED)), 1, MAX_TOP_SPEED);
}

void Save::setTopSpeed(int step) {
    setNumber(TOP_SPEED, step);
}

double Save::kcra() {
    return numberOr(KCRA, AppConstants::DEFAULT_KCRA);
}

void Save::setKcra(double feet) {
    setNumber(KCRA, feet);
}

int Save::selectedTractorIndex() {
    return std::max(0, toInt(numberOr(SELECTED_TRACTOR_INDEX, 0)));
}

void Save::setSelectedTractorIndex(int index) {
    setNumber(SELECTED_TRACTOR_INDEX, index);
}

int Save::getFarWallDistance(std::string_view scenario) {
    return toInt(numberOr(concat(scenario, FAR_WALL_DISTANCE), UNSET_LOT_VALUE));
}

void Save::setFarWallDistance(std::string_view scenario, int feet) {
    setAndFlush(concat(scenario, FAR_WALL_DISTANCE), static_cast<double>(feet));
}

double Save::getSpaceBetweenTrucks(std::string_view scenario) {
    return numberOr(concat(scenario, SPACE_BETWEEN_TRUCKS), UNSET_LOT_VALUE);
}

void Save::setSpaceBetweenTrucks(std::string_view scenario, double feet) {
    setNumber(concat(scenario, SPACE_BETWEEN_TRUCKS), feet);
}

std::string Save::scenarioName() {
    const std::string* name = store().get(SCENARIO_NAME).as<std::string>();
    if (name && !name->empty()) return *name;
    setDefault(SCENARIO_NAME, std::string(AppConstants::DEFAULT_SCENARIO_NAME), [](const amf::Value& value) {
        const std::string* name = value.as<std::string>();
        return name && !name->empty();
    });
    store().flush();
    return std::string(AppConstants::DEFAULT_SCENARIO_NAME);
}

void Save::setScenarioName(std::string_view name) {
    setAndFlush(SCENARIO_NAME, std::string(name));
}

bool Save::saveRecording(const SaveData& data, std::function<void()> onLateFailure) {
    const int index = data.saveIndex;
    if (index < 0) throw RangeError("Error: Invalid save index");
    amf::Value written;
    if (data.recording()) written = std::make_shared<const Bytes>(encodeReplay(*data.recording()));
    const Store::ChangeId change = putSlot(index, written);
    const bool isWritten = store().flush([change, onLateFailure] {
        store().takeBack(change);
        if (onLateFailure) onLateFailure();
    });
    if (isWritten) {
        trace("Recording saved to slot ", index);
    } else {
        store().takeBack(change);
    }
    return isWritten;
}

std::shared_ptr<const SerializableRecording> Save::getSavedRecording(int index) {
    const amf::Array slots = listOf(RECORDINGS);
    if (!hasIndex(slots, index)) return nullptr;
    trace("Recording loaded from SO at slot ", index);
    return recordingIn(slots, index);
}

std::vector<SaveData> Save::getSavedRecordings() {
    const amf::Array slots = listOf(RECORDINGS);
    std::vector<SaveData> list;
    for (int index = 0; hasIndex(slots, index); ++index) {
        if (const auto recording = recordingIn(slots, index)) {
            list.emplace_back(recording->name, SaveData::USER_SAVE, recording, index);
        } else {
            list.emplace_back(std::nullopt, SaveData::EMPTY_SAVE, nullptr, index);
        }
    }
    return list;
}

void Save::deleteRecording(int index) {
    if (index >= 0 && index < numSavedRecordings()) putSlot(index, {});
    if constexpr (IS_MOBILE) store().flush();
}

bool Save::hasSavedRecordings() {
    return numSavedRecordings() > 0;
}

int Save::numSavedRecordings() {
    return static_cast<int>(listOf(RECORDINGS).size());
}

std::optional<std::string> Save::lastFileBrowseDirectory() {
    const std::string* path = store().get(LAST_BROWSE_PATH).as<std::string>();
    return path ? std::optional(*path) : std::nullopt;
}

void Save::setLastFileBrowseDirectory(std::string_view path) {
    setAndFlush(LAST_BROWSE_PATH, std::string(path));
}

} // namespace quillane::app
