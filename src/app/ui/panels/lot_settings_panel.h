// Chooses the lot, and its manoeuvring space and parking space width, which each lot keeps for itself. Every change is
// applied and stored at once, except during a drive. It sends SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO.
#pragma once

#include "app/interfaces/i_parking_scenario.h"
#include "app/ui/panels/settings_panel_base.h"
#include "platform/kit/picker_list.h"

namespace quillane::app {

class GameSession;

class LotSettingsPanel final : public SettingsPanelBase {
public:
    explicit LotSettingsPanel(GameSession& gameSession);

    /// Selects the scene's lot. If the scene has none yet, it gives it the stored one, or else the first. It does not
    /// make the panel visible.
    void show();

    /// Empty if none is selected.
    std::string lotName() const;

private:
    const IParkingScenario* selectedLot() const { return plParkingLot_->selectedItem().value_or(nullptr); }
    void select(const IParkingScenario* lot);
    void loadScenario();
    void onSelectLot();
    void loadSteppers(const IParkingScenario& lot);
    void listenToSteppers(bool listens);
    void applySettings();
    void onPressReset();

    GameSession& gameSession_;
    std::shared_ptr<kit::PickerListOf<const IParkingScenario*>> plParkingLot_;
    std::shared_ptr<NumericStepper> nsFarWallDistance_;
    std::shared_ptr<NumericStepper> nsSpaceBetweenTrucks_;
    std::shared_ptr<kit::Label> lblSpacing_;
    std::shared_ptr<kit::Button> btnResetSpacing_;
};

} // namespace quillane::app
