// All that is kept between runs: the custom vehicles, the settings and the replay slots. Nothing else touches the
// store.
//
// A getter with a default stores it when its key is unset, 0, empty or of the wrong type. Most changes are flushed at
// once; the store writes the rest, which come in quick succession from a stepper, within a second.
#pragma once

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

    /// Stores the pair in feet. An index past the end appends it.
    static void saveCustomVehicle(const TractorProperties& tractor, const TrailerProperties& trailer, int index);
    /// An entry of the wrong type keeps its place, as nothing.
    static std::vector<std::optional<TractorProperties>> getTractors();
    static std::vector<std::optional<TrailerProperties>> getTrailers();
    static void deleteVehicleByIndex(int index);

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

    /// Returns whether the replay was written; if not, the slot keeps what it had. A host may learn of a failure only
    /// later: then the slot is put back and `onLateFailure` is called, which should come from `reply`.
    static bool saveRecording(const SaveData& data, std::function<void()> onLateFailure = {});
    /// Null for an empty slot.
    static std::shared_ptr<const SerializableRecording> getSavedRecording(int index);
    /// Every slot up to the last that was ever filled. One that holds no recording is listed as empty.
    static std::vector<SaveData> getSavedRecordings();
    static void deleteRecording(int index);
    /// Emptied slots count.
    static bool hasSavedRecordings();
    static int numSavedRecordings();

    /// Where the mobile edition's file browser opens.
    static std::optional<std::string> lastFileBrowseDirectory();
    static void setLastFileBrowseDirectory(std::string_view path);
};

} // namespace quillane::app
