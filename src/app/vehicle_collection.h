// The list from which the learner chooses a rig: the factory presets and the custom vehicles of the store. The presets
// come first in the web edition and last in the mobile one.
//
// It sends Event::COMPLETE when the list is ready, and VehicleSelectedEvent::VEHICLE_SELECTED.
#pragma once

#include <functional>
#include <vector>

#include "app/events/vehicle_selected_event.h"
#include "app/save.h"
#include "app/vehicle/tractor_properties.h"
#include "app/vehicle/trailer_properties.h"
#include "app/vehicle_loader.h"
#include "platform/runtime/event_dispatcher.h"

namespace quillane::app {

class VehicleCollection final : public EventDispatcher {
public:
    void loadData();

    /// Takes an index among the custom vehicles, not into the whole list. The selection is left as it is. If another
    /// window has changed the vehicle meanwhile, the store keeps it, and `onRefused` is told, as Save says.
    void deleteIndex(int customPresetIndex, std::function<void()> onRefused = {});
    /// Puts the tractor, in feet, at that index of the list and stores it with the trailer, unless another window has
    /// changed or deleted it meanwhile, as deleteIndex. Throws a RangeError unless the index is that of a custom
    /// vehicle.
    void save(int selectedIndex, const TractorProperties& selectedTractor, const TrailerProperties& trailer,
              std::function<void()> onRefused = {});
    /// Adds a copy of the first entry as the last custom vehicle. It is not stored until it is saved.
    TractorProperties& addNew();

    /// Empty until loaded. The entries at one index belong together, and may be changed in place.
    std::vector<TractorProperties>& allTractors() { return tractors_; }
    std::vector<TrailerProperties>& allTrailers() { return trailers_; }
    const std::vector<TractorProperties>& allTractors() const { return tractors_; }
    const std::vector<TrailerProperties>& allTrailers() const { return trailers_; }

    int numFixedPresets() const { return numFixedPresets_; }
    int numCustomVehicles() const { return static_cast<int>(ids_.size()); }

    int selectedIndex() const { return selectedIndex_; }
    /// Stores and announces the index, even an unchanged one. Throws a RangeError for one outside the list.
    void setSelectedIndex(int index);

private:
    void onPresetsLoaded();
    void addStoredVehicles();
    TractorProperties& addCustom(const TractorProperties& tractor, const TrailerProperties& trailer,
                                 Save::VehicleId id);
    int firstCustomIndex() const;
    int size() const { return static_cast<int>(tractors_.size()); }

    VehicleLoader loader_;
    std::vector<TractorProperties> tractors_;
    std::vector<TrailerProperties> trailers_;
    /// The identity of each custom vehicle, by which the store knows it once it is saved.
    std::vector<Save::VehicleId> ids_;
    int numFixedPresets_ = 0;
    int selectedIndex_ = 0;
};

} // namespace quillane::app
