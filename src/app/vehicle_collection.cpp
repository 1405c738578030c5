/*
 * Joins the presets and the stored custom vehicles into one list. Tractors and trailers are
 * parallel vectors over the whole list, while the ids cover the custom vehicles alone, so an index
 * has to be shifted by firstCustomIndex between the two. Additions go through addCustom and
 * removals through deleteIndex, which keep the three vectors in step.
 */
#include "app/vehicle_collection.h"

#include <algorithm>

#include "app/app_constants.h"
#include "app/save.h"
#include "app/vehicle/dimension_check.h"
#include "framework/edition.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

namespace {

void checkIndex(int index, int count) {
    if (index < 0 || index >= count) throw RangeError("Error: Invalid tractor index specified");
}

} // namespace

void VehicleCollection::loadData() {
    loader_.listen(Event::COMPLETE, this, &VehicleCollection::onPresetsLoaded);
    loader_.load();
}

void VehicleCollection::onPresetsLoaded() {
    loader_.unlisten(Event::COMPLETE, this, &VehicleCollection::onPresetsLoaded);
    tractors_ = loader_.tractorPresets();
    trailers_ = loader_.trailerPresets();
    for (TractorProperties& preset : tractors_) {
        preset.isFixedPreset = true;
        preset.name = "*" + preset.toString();
    }
    // Has to be set while the list holds presets alone, and before the stored vehicles are added,
    // because firstCustomIndex may depend on it.
    numFixedPresets_ = size();
    addStoredVehicles();
    // A stored index can lie beyond a list that has become shorter: 7 in a list of 5 becomes 4.
    selectedIndex_ = std::min(Save::selectedTractorIndex(), size() - 1);
    dispatch(Event::COMPLETE);
}

void VehicleCollection::addStoredVehicles() {
    const auto tractors = Save::getTractors();
    const auto trailers = Save::getTrailers();
    const auto ids = Save::getVehicleIds();
    // addCustom works out where to insert from the number of ids, so old ones would shift the
    // position.
    ids_.clear();
    for (std::size_t i = 0; i < std::min(tractors.size(), trailers.size()); ++i) {
        // A damaged pair is left out of the list but not deleted from the store. The presence
        // tests come first, as isUsable needs a record to read.
        if (!tractors[i] || !trailers[i] || !isUsable(*tractors[i]) || !isUsable(*trailers[i])) continue;
        std::optional<std::string>& name = addCustom(*tractors[i], *trailers[i], ids[i]).name;
        // The truck panel grows with the longest name, and could push its own controls off the stage.
        if (name) name = asOneLine(*name, AppConstants::MAX_TRACTOR_NAME_LENGTH);
    }
}

void VehicleCollection::deleteIndex(int customPresetIndex, std::function<void()> onRefused) {
    // An index out of range is ignored here, whereas save throws.
    if (customPresetIndex < 0 || customPresetIndex >= numCustomVehicles()) return;
    // The store is told first, while the id is still in the vector.
    Save::deleteVehicle(ids_[customPresetIndex], std::move(onRefused));
    ids_.erase(ids_.begin() + customPresetIndex);
    tractors_.erase(tractors_.begin() + firstCustomIndex() + customPresetIndex);
    trailers_.erase(trailers_.begin() + firstCustomIndex() + customPresetIndex);
}

void VehicleCollection::save(int selectedIndex, const TractorProperties& selectedTractor,
                             const TrailerProperties& trailer, std::function<void()> onRefused) {
    // With 3 presets in front, list index 4 is custom vehicle 1, and index 2 gives -1, which
    // checkIndex refuses.
    const int customIndex = selectedIndex - firstCustomIndex();
    checkIndex(customIndex, numCustomVehicles());
    tractors_[selectedIndex] = selectedTractor.clone();
    Save::saveCustomVehicle(selectedTractor, trailer, ids_[customIndex], std::move(onRefused));
}

TractorProperties& VehicleCollection::addNew() {
    // Throws on an empty list, where front() would be undefined.
    checkIndex(0, size());
    TractorProperties& added = addCustom(tractors_.front(), trailers_.front(), Save::newVehicleId());
    added.name = "[Custom]";
    return added;
}

void VehicleCollection::setSelectedIndex(int index) {
    // Checked first, so that a bad index is neither stored nor announced.
    checkIndex(index, size());
    selectedIndex_ = index;
    Save::setSelectedTractorIndex(index);
    dispatch(VehicleSelectedEvent(index));
}

// The reference returned lasts until the list next grows or shrinks, so callers should not keep
// it.
TractorProperties& VehicleCollection::addCustom(const TractorProperties& tractor, const TrailerProperties& trailer,
                                                Save::VehicleId id) {
    // Just behind the last custom vehicle. With 3 presets and 2 custom vehicles this is 5, the end
    // of the list, in the web edition, and 2, before the presets, in the mobile one.
    const int index = firstCustomIndex() + numCustomVehicles();
    // The argument may be an element of this same vector, as in addNew. The clone is made before
    // the insertion moves anything, and the argument is not read afterwards.
    tractors_.insert(tractors_.begin() + index, tractor.clone());
    trailers_.insert(trailers_.begin() + index, trailer.clone());
    ids_.push_back(id);
    // In the mobile edition a clone of a preset still carries the flag.
    tractors_[index].isFixedPreset = false;
    return tractors_[index];
}

int VehicleCollection::firstCustomIndex() const {
    return byEdition(numFixedPresets_, 0);
}

} // namespace quillane::app
