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

double numberOr(std::string_view key, double fallback, Flush flush = Flush::NOW) {
    const double* number = store().get(key).as<double>();
    if (number && *number != 0 && !std::isnan(*number)) return *number;
    setNumber(key, fallback);
    if (flush == Flush::NOW) store().flush();
    return fallback;
}

amf::Array listOf(std::string_view key) {
    const amf::Array* list = store().get(key).as<amf::Array>();
    return list ? *list : amf::Array();
}

bool hasIndex(const amf::Array& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

void putEntry(std::string_view key, std::size_t index, amf::Value entry) {
    amf::Array list = listOf(key);
    if (index >= list.size()) list.resize(index + 1);
    list[index] = std::move(entry);
    store().set(key, std::move(list));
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

/// Undoes the writing of `written` to a slot, unless the slot has been changed again since.
void restoreSlot(int index, const amf::Value& written, const amf::Value& previous, std::size_t previousCount) {
    amf::Array slots = listOf(RECORDINGS);
    if (!hasIndex(slots, index) || slots[index] != written) return;
    slots[index] = previous;
    while (slots.size() > previousCount && slots.back() == amf::Value()) slots.pop_back();
    store().set(RECORDINGS, std::move(slots));
}

} // namespace

void Save::initSave() {
    if (store().isEmpty()) resetSave();
}

void Save::resetSave() {
    store().clear();
    store().set(TRACTORS, amf::Array());
    store().set(TRAILERS, amf::Array());
    setNumber(NUM_LAUNCHES, 1);
    setNumber(SELECTED_TRACTOR_INDEX, 0);
    store().set(RECORDINGS, amf::Array());
    setNumber(VERSION, SAVE_VERSION);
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
    const std::size_t place = hasIndex(tractors, index) ? index : tractors.size();
    putEntry(TRACTORS, place, amf::decode(encodeRecord(tractor.clone())));
    putEntry(TRAILERS, place, amf::decode(encodeRecord(trailer.clone())));
    store().flush();
}

std::vector<std::optional<TractorProperties>> Save::getTractors() {
    return recordsOf<TractorProperties>(TRACTORS);
}

std::vector<std::optional<TrailerProperties>> Save::getTrailers() {
    return recordsOf<TrailerProperties>(TRAILERS);
}

void Save::deleteVehicleByIndex(int index) {
    for (const std::string_view key : {TRACTORS, TRAILERS}) {
        amf::Array list = listOf(key);
        if (hasIndex(list, index)) list.erase(list.begin() + index);
        store().set(key, std::move(list));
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
    setScenarioName(AppConstants::DEFAULT_SCENARIO_NAME);
    return std::string(AppConstants::DEFAULT_SCENARIO_NAME);
}

void Save::setScenarioName(std::string_view name) {
    setAndFlush(SCENARIO_NAME, std::string(name));
}

bool Save::saveRecording(const SaveData& data, std::function<void()> onLateFailure) {
    const int index = data.saveIndex;
    if (index < 0) throw RangeError("Error: Invalid save index");
    const amf::Array slots = listOf(RECORDINGS);
    const amf::Value previous = hasIndex(slots, index) ? slots[index] : amf::Value();
    amf::Value written;
    if (data.recording()) written = std::make_shared<const Bytes>(encodeReplay(*data.recording()));
    const auto undo = [=, count = slots.size()] { restoreSlot(index, written, previous, count); };

    putEntry(RECORDINGS, index, written);
    const bool isWritten = store().flush([undo, onLateFailure] {
        undo();
        if (onLateFailure) onLateFailure();
    });
    if (isWritten) {
        trace("Recording saved to slot ", index);
    } else {
        undo();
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
    if (index >= 0 && index < numSavedRecordings()) putEntry(RECORDINGS, index, {});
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
