#include "app/save.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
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
/// A member of each stored tractor, which other readers of the record pass over.
constexpr std::string_view VEHICLE_ID = "vehicleId";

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
        return true;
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

/// Null past the end.
amf::Value entryIn(const amf::Array& list, std::size_t index) {
    return index < list.size() ? list[index] : amf::Value();
}

/// A slot is the same slot in every program. The change is made to it alone, and only if it still holds `replaced`.
/// Empty slots at the end of a list longer than `shrinksTo` go, as when a change that made it longer is undone.
void putSlot(std::size_t index, amf::Value entry, amf::Value replaced, std::function<void()> onRefused = {},
             std::optional<std::size_t> shrinksTo = {}, std::function<void()> onWritten = {}) {
    const auto put = [=](amf::TypedObject& data) {
        const amf::Value now = entryIn(listIn(data, RECORDINGS), index);
        if (amf::haveSameContents(now, entry)) return true; // made already, or an empty slot past the end
        if (!amf::haveSameContents(now, replaced)) return false;
        amf::Array slots = listIn(data, RECORDINGS);
        if (index >= slots.size()) slots.resize(index + 1);
        slots[index] = entry;
        while (shrinksTo && slots.size() > *shrinksTo && slots.back() == amf::Value()) slots.pop_back();
        Store::setIn(data, RECORDINGS, std::move(slots));
        return true;
    };
    store().change(put, std::move(onRefused), std::move(onWritten));
}

/// What the learner has seen of the slot.
amf::Value shownSlot(std::size_t index) {
    return entryIn(listOf(RECORDINGS), index);
}

/// The record without its identity, as the learner sees it.
amf::Value withoutId(amf::Value entry) {
    if (auto* record = std::get_if<amf::TypedObject>(&entry)) {
        std::erase_if(record->members, [](const amf::Member& member) { return member.name == VEHICLE_ID; });
    }
    return entry;
}

void setId(amf::Value& entry, Save::VehicleId id) {
    entry = withoutId(std::move(entry));
    std::get<amf::TypedObject>(entry).members.push_back({std::string(VEHICLE_ID), static_cast<double>(id)});
}

constexpr Save::VehicleId ID_LIMIT = Save::VehicleId{1} << 53; // as many as a number holds exactly

/// The identity that the record holds, if it is one: a whole number that a number holds exactly, and not 0.
Save::VehicleId storedIdOf(const amf::TypedObject& record) {
    const double* id = record[VEHICLE_ID].as<double>();
    return id && *id >= 1 && *id < static_cast<double>(ID_LIMIT) && std::trunc(*id) == *id
               ? static_cast<Save::VehicleId>(*id)
               : 0;
}

/// One made from what the tractor is, and not from where it stands, so that it stays when an earlier tractor goes.
Save::VehicleId derivedIdOf(const amf::Value& tractor) {
    std::uint64_t hash = 0xCBF29CE484222325; // FNV-1a
    for (const std::uint8_t byte : amf::encode(withoutId(tractor))) hash = (hash ^ byte) * 0x100000001B3;
    return hash % (ID_LIMIT - 1) + 1;
}

/// The identity of each tractor of the list, the same in every window that reads the list: the one that it holds,
/// unless an earlier tractor has it already, or else one derived from the tractor; each one unique in the list. 0 for
/// an entry of the wrong type. Nothing is written here: every tractor comes to hold its identity when the list is next
/// changed by a save or a delete, so that none changes when another goes.
std::vector<Save::VehicleId> idsIn(const amf::Array& tractors) {
    std::vector<Save::VehicleId> ids;
    std::set<Save::VehicleId> taken;
    for (std::size_t index = 0; index < tractors.size(); ++index) {
        const amf::TypedObject* record = tractors[index].as<amf::TypedObject>();
        Save::VehicleId id = record ? storedIdOf(*record) : 0;
        if (record && (id == 0 || taken.contains(id))) {
            id = derivedIdOf(tractors[index]);
            while (taken.contains(id)) id = id % (ID_LIMIT - 1) + 1;
        }
        if (id != 0) taken.insert(id);
        ids.push_back(id);
    }
    return ids;
}

/// Has every tractor of the stored list hold its identity.
void keepIdsIn(amf::TypedObject& data) {
    amf::Array tractors = listIn(data, TRACTORS);
    const std::vector<Save::VehicleId> ids = idsIn(tractors);
    bool isChanged = false;
    for (std::size_t index = 0; index < tractors.size(); ++index) {
        const amf::TypedObject* record = tractors[index].as<amf::TypedObject>();
        if (!record || storedIdOf(*record) == ids[index]) continue;
        setId(tractors[index], ids[index]);
        isChanged = true;
    }
    if (isChanged) Store::setIn(data, TRACTORS, std::move(tractors));
}

/// A custom vehicle as it is stored. Only its records count in a comparison, and not the identity that they hold.
struct StoredVehicle {
    bool operator==(const StoredVehicle& other) const {
        return withoutId(tractor) == withoutId(other.tractor) && trailer == other.trailer;
    }

    std::size_t index = 0;
    amf::Value tractor, trailer;
};

std::optional<StoredVehicle> vehicleIn(const amf::Array& tractors, const amf::Array& trailers, Save::VehicleId id) {
    const std::vector<Save::VehicleId> ids = idsIn(tractors);
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (id == 0 || found == ids.end()) return std::nullopt;
    const std::size_t index = found - ids.begin();
    return StoredVehicle{index, tractors[index], entryIn(trailers, index)};
}

std::optional<StoredVehicle> vehicleIn(const amf::TypedObject& data, Save::VehicleId id) {
    return vehicleIn(listIn(data, TRACTORS), listIn(data, TRAILERS), id);
}

/// What the learner has seen of the vehicle.
std::optional<StoredVehicle> shownVehicle(Save::VehicleId id) {
    return vehicleIn(listOf(TRACTORS), listOf(TRAILERS), id);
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
        if (!data.members.empty()) return false;
        Store::setIn(data, TRACTORS, amf::Array());
        Store::setIn(data, TRAILERS, amf::Array());
        Store::setIn(data, NUM_LAUNCHES, 1.0);
        Store::setIn(data, SELECTED_TRACTOR_INDEX, 0.0);
        Store::setIn(data, RECORDINGS, amf::Array());
        Store::setIn(data, VERSION, static_cast<double>(SAVE_VERSION));
        return true;
    });
    store().flush();
}

int Save::numLaunches() {
    return toInt(numberOr(NUM_LAUNCHES, 1, Flush::LATER));
}

void Save::setNumLaunches(int count) {
    setAndFlush(NUM_LAUNCHES, static_cast<double>(count));
}

Save::VehicleId Save::newVehicleId() {
    static std::random_device source;
    std::uniform_int_distribution<VehicleId> ids(1, ID_LIMIT - 1);
    return ids(source);
}

void Save::saveCustomVehicle(const TractorProperties& tractor, const TrailerProperties& trailer, VehicleId id,
                             std::function<void()> onRefused) {
    amf::Value tractorEntry = amf::decode(encodeRecord(tractor.clone()));
    setId(tractorEntry, id);
    const StoredVehicle saved{0, std::move(tractorEntry), amf::decode(encodeRecord(trailer.clone()))};
    const auto save = [id, saved, shown = shownVehicle(id)](amf::TypedObject& data) {
        const std::optional<StoredVehicle> now = vehicleIn(data, id);
        if (now == saved) return true;
        if (now != shown) return false;
        keepIdsIn(data);
        // One place in both lists, so that the pair stays a pair even if their lengths have come to differ.
        const std::size_t at = now ? now->index : listIn(data, TRACTORS).size();
        putEntryIn(data, TRACTORS, at, saved.tractor);
        putEntryIn(data, TRAILERS, at, saved.trailer);
        return true;
    };
    store().change(save, std::move(onRefused));
    store().flush();
}

std::vector<std::optional<TractorProperties>> Save::getTractors() {
    return recordsOf<TractorProperties>(TRACTORS);
}

std::vector<std::optional<TrailerProperties>> Save::getTrailers() {
    return recordsOf<TrailerProperties>(TRAILERS);
}

std::vector<Save::VehicleId> Save::getVehicleIds() {
    return idsIn(listOf(TRACTORS));
}

void Save::deleteVehicle(VehicleId id, std::function<void()> onRefused) {
    if (const std::optional<StoredVehicle> shown = shownVehicle(id)) {
        store().change(
            [id, shown](amf::TypedObject& data) {
                const std::optional<StoredVehicle> now = vehicleIn(data, id);
                if (!now) return true; // deleted already
                if (now != shown) return false;
                keepIdsIn(data);
                for (const std::string_view key : {TRACTORS, TRAILERS}) {
                    amf::Array list = listIn(data, key);
                    if (now->index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(now->index));
                    Store::setIn(data, key, std::move(list));
                }
                return true;
            },
            std::move(onRefused));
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

Save::Written Save::saveRecording(const SaveData& data, std::function<void(Written)> onLateEnd) {
    const int index = data.saveIndex;
    if (index < 0) throw RangeError("Error: Invalid save index");
    amf::Value written;
    if (data.recording()) written = std::make_shared<const Bytes>(encodeReplay(*data.recording()));
    const amf::Value replaced = shownSlot(index);
    const std::size_t length = listOf(RECORDINGS).size();
    // What it comes to if the write ends before the flush does; later it is for `onLateEnd`. Only the first outcome
    // counts. After a trouble the slot shows what it showed before, or what another window has put there. A write
    // that is reported as failed may have taken place all the same, so the old replay is put back in the store too.
    const auto outcome = std::make_shared<std::optional<Written>>();
    const auto isLate = std::make_shared<bool>(false);
    const auto end = [=](Written result) {
        if (*outcome) return;
        *outcome = result;
        if (result == Written::YES) {
            trace("Recording saved to slot ", index);
        } else {
            putSlot(index, replaced, written, {}, length);
            if (result == Written::REFUSED) store().follow(RECORDINGS);
        }
        if (*isLate && onLateEnd) onLateEnd(result);
    };
    putSlot(
        index, written, replaced, [end] { end(Written::REFUSED); }, {}, [end] { end(Written::YES); });
    if (!store().flush([end] { end(Written::FAILED); })) end(Written::FAILED);
    *isLate = true;
    return outcome->value_or(Written::PENDING);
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

void Save::deleteRecording(int index, std::function<void()> onRefused) {
    if (index >= 0 && index < numSavedRecordings()) {
        putSlot(index, {}, shownSlot(index), [onRefused = std::move(onRefused)] {
            store().follow(RECORDINGS);
            if (onRefused) onRefused();
        });
    }
    if constexpr (IS_MOBILE) store().flush();
}

bool Save::hasSavedRecordings() {
    return numSavedRecordings() > 0;
}

int Save::numSavedRecordings() {
    return static_cast<int>(listOf(RECORDINGS).size());
}

bool Save::isWriting() {
    return store().isWriting();
}

bool Save::isBehindStore() {
    return !store().isChanged() && store().isBehind();
}

void Save::onUnwritten(std::function<bool()> tell) {
    store().onFailure(std::move(tell));
}

void Save::onSetAside(std::function<void(const std::optional<std::string>& keptAt)> tell) {
    store().onSetAside(std::move(tell));
}

std::optional<std::string> Save::lastFileBrowseDirectory() {
    const std::string* path = store().get(LAST_BROWSE_PATH).as<std::string>();
    return path ? std::optional(*path) : std::nullopt;
}

void Save::setLastFileBrowseDirectory(std::string_view path) {
    setAndFlush(LAST_BROWSE_PATH, std::string(path));
}

} // namespace quillane::app
