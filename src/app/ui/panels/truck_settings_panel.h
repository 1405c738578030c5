// Chooses the tractor, the top speed and the trailer's KCRA. Every change is applied and stored at once.
//
// It sends SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO and, for its Edit button, MenuEvent::PRESSED_SETTINGS.
#pragma once

#include "app/ui/panels/settings_panel_base.h"
#include "app/vehicle_collection.h"
#include "platform/kit/picker_list.h"

namespace quillane::app {

class GameSession;

class TruckSettingsPanel final : public SettingsPanelBase {
public:
    /// Shows the stored values, and applies none.
    TruckSettingsPanel(VehicleCollection& vehicleCollection, GameSession& gameSession);

    /// Catches up with the collection and applies the KCRA. It does not make the panel visible.
    void show();

    /// As if that step, 1 to 9, had been chosen in the panel.
    void setMaxSpeed(int step) { nsTopSpeed_->setValue(step); }
    /// Without the mark of a factory preset; empty if none is selected.
    std::string tractorName() const;

private:
    void makeTractorRow();
    void makeSteppers();
    void onFirstLayout();

    void onSelectTractor();
    void onPressEdit();
    void onChangeTopSpeed();
    void onChangeKcra();
    void refreshKcraBounds();
    void applyKcra();

    VehicleCollection& vehicleCollection_;
    GameSession& gameSession_;
    std::shared_ptr<kit::PickerListOf<TractorProperties>> plTractorName_;
    std::shared_ptr<kit::Button> btnEdit_;
    std::shared_ptr<NumericStepper> nsTopSpeed_;
    std::shared_ptr<NumericStepper> nsKCRA_;
};

} // namespace quillane::app
