// All that is kept between runs: the custom vehicles, the settings and the replay slots. Nothing else touches the
// store.
//
// A getter with a default stores it when its key is unset, 0, empty or of the wrong type. Most changes are flushed at
// once; the store writes the rest, which come in quick succession from a stepper, within a second.
//
// Another window of the program may have changed the store since this one read it. A change of a slot or of a custom
// vehicle therefore names what it replaces, and is refused if that is no longer what is stored, so that nothing is
// replaced that the learner has not seen. A custom vehicle is known by an identity of its own for that.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/recording/save_data.h"

namespace quillane::app {

class Save final {
public:
    static constexpr std::string_view SAVE_NAME = "Orvessa";
    static constexpr int SAVE_VERSION = 1;
    /// The highest step of the top speed; the lowest is 1.
    static constexpr int MAX_TOP_SPEED = 9;

    Save() = delete;

    /// Opens the store, and resets it if it is empty.
    static void initSave();
    static void resetSave();

    static int numLaunches();
    static void setNumLaunches(int count);

    enum class Written { YES, FAILED, REFUSED, PENDING };

    using VehicleId = std::uint64_t;
    /// One that no custom vehicle has.
    static VehicleId newVehicleId();
    /// Stores the pair in feet as the vehicle of that identity: in its place, or at the end if it is new. If another
    /// window has changed or deleted the vehicle meanwhile, the store keeps what it has and `onRefused`, which should
    /// come from `reply`, is called. A change that is not written yet is written when the store tries again.
    static void saveCustomVehicle(const TractorProperties& tractor, const TrailerProperties& trailer, VehicleId id,
                                  std::function<void()> onRefused = {});
    /// An entry of the wrong type keeps its place, as nothing.
    static std::vector<std::optional<TractorProperties>> getTractors();
    static std::vector<std::optional<TrailerProperties>> getTrailers();
    /// Parallel to the tractors, each one unique: 0 for an entry of the wrong type. A tractor that holds no identity of
    /// its own, or one that an earlier tractor holds, has one derived from it, which every window derives alike.
    static std::vector<VehicleId> getVehicleIds();
    /// As saveCustomVehicle; nothing for a vehicle that was never stored.
    static void deleteVehicle(VehicleId id, std::function<void()> onRefused = {});

    /// The step.
    static int topSpeed();
    static void setTopSpeed(int step);
    /// In feet; one value for all trailers.
    static double kcra();
    static void setKcra(double feet);
    /// Never negative.
    static int selectedTractorIndex();
    static void setSelectedTractorIndex(int index);

    /// The settings of one lot, in feet; -1 until they are set.
    static int getFarWallDistance(std::string_view scenario);
    static void setFarWallDistance(std::string_view scenario, int feet);
    static double getSpaceBetweenTrucks(std::string_view scenario);
    static void setSpaceBetweenTrucks(std::string_view scenario, double feet);

    static std::string scenarioName();
    static void setScenarioName(std::string_view name);

    /// Tells whether the replay was written; if not, the slot keeps what it had. It is REFUSED if another window has
    /// changed the slot meanwhile, and the slots then show what the store holds. A host may tell only later how the
    /// write has ended: then it is PENDING, and `onLateEnd`, which should come from `reply`, is told once.
    static Written saveRecording(const SaveData& data, std::function<void(Written)> onLateEnd = {});
    /// Null for an empty slot.
    static std::shared_ptr<const SerializableRecording> getSavedRecording(int index);
    /// Every slot up to the last that was ever filled. One that holds no recording is listed as empty.
    static std::vector<SaveData> getSavedRecordings();
    /// Written with the next flush in the web edition. It is refused if another window has changed the slot
    /// meanwhile: then the slots show what the store holds, and `onRefused`, which should come from `reply`, is
    /// called.
    static void deleteRecording(int index, std::function<void()> onRefused = {});
    /// Emptied slots count.
    static bool hasSavedRecordings();
    static int numSavedRecordings();

    /// Whether a write of the store is under way, or is to be within a second.
    static bool isWriting();
    /// Whether another window has stored what this one does not show, and this one has stored all that it has
    /// changed: then it can start afresh from the store and lose nothing. Reads the store again.
    static bool isBehindStore();

    /// Calls `tell` between frames when a change could not be written, and waits for the store to try again: once,
    /// until the store has written again, unless it returns false. Not for a replay whose save has failed, since its
    /// caller tells of that.
    static void onUnwritten(std::function<bool()> tell);
    /// Calls `tell` between frames each time that a write has set aside what the store held, since it could not be
    /// read, with where storage keeps it: a path, or nothing where storage names none.
    static void onSetAside(std::function<void(const std::optional<std::string>& keptAt)> tell);

    /// Where the mobile edition's file browser opens.
    static std::optional<std::string> lastFileBrowseDirectory();
    static void setLastFileBrowseDirectory(std::string_view path);
};

} // namespace quillane::app
