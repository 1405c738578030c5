/*
 * Binds a picker of parking lots and two steppers to the game session and to the stored settings.
 * Choosing a lot sets it in the session, loads that lot's own limits and values into the steppers,
 * and then applies them; a later stepper change goes straight to applySettings. The picker's and
 * steppers' listeners are taken off while code refills them, so that only finished values are
 * applied and stored. The picker has no lots until show() has run.
 */
#include "app/ui/panels/lot_settings_panel.h"

#include <algorithm>

#include "app/game_session.h"
#include "app/save.h"
#include "app/scenarios/scenarios.h"
#include "platform/runtime/runtime.h"
#include "shared/theme/style_names.h"

namespace quillane::app {

namespace {

// A negative stored value means that nothing is stored and gives the fallback; a stored 0 counts
// as a value. With -1 stored and a default of 12 the stepper gets 12. The limits go in first, so
// that the value is never set against those of the previous lot.
void load(NumericStepper& stepper, double min, double max, double stored, double fallback) {
    stepper.setMin(min);
    stepper.setMax(max);
    stepper.setValue(stored < 0 ? fallback : stored);
}

} // namespace

LotSettingsPanel::LotSettingsPanel(GameSession& gameSession) : gameSession_(gameSession) {
    plParkingLot_ =
        add<kit::PickerListOf<const IParkingScenario*>>([](const IParkingScenario* lot) { return lot->name(); });
    plParkingLot_->setHeight(PICKER_HEIGHT);
    if constexpr (IS_MOBILE) plParkingLot_->setWidth(MOBILE_PICKER_WIDTH);
    plParkingLot_->setLayoutData({.top = padded(), .right = padded()});
    addLabel("Parking Lot:", *plParkingLot_, true);

    nsFarWallDistance_ = add<NumericStepper>();
    nsFarWallDistance_->increment = 1;
    nsFarWallDistance_->enableEvents();
    nsFarWallDistance_->setLayoutData({.top = kit::Anchor{PICKER_GAP, plParkingLot_.get()}, .right = padded()});
    addLabel("Maneuvering Space:", *nsFarWallDistance_, true);

    nsSpaceBetweenTrucks_ = add<NumericStepper>();
    nsSpaceBetweenTrucks_->enableEvents();
    nsSpaceBetweenTrucks_->setLayoutData({.top = padded(nsFarWallDistance_.get()), .right = padded()});
    // Built here and not by addLabel, because onSelectLot replaces its text with the wording of
    // the chosen lot.
    lblSpacing_ = add<kit::Label>("Horizontal Spacing:");
    lblSpacing_->setStyleName(shared::StyleNames::STYLE_NAME_RIGHT_LABEL);
    lblSpacing_->setPadding({.bottom = 4});
    lblSpacing_->setLayoutData({.left = padded(), .verticalCenter = kit::Anchor{0, nsSpaceBetweenTrucks_.get()}});

    btnResetSpacing_ = addButton("Reset");
    btnResetSpacing_->setHeight(30);
    // Each row hangs from the one above it, and this last one is also tied to the bottom edge, so
    // that the panel's height follows from the whole chain.
    btnResetSpacing_->setLayoutData(
        {.top = padded(nsSpaceBetweenTrucks_.get()), .right = padded(), .bottom = padded()});
    btnResetSpacing_->listen(Event::TRIGGERED, this, &LotSettingsPanel::onPressReset);
}

void LotSettingsPanel::show() {
    trace("LotSettingsPanel.show()");
    // Refilling the list and restoring the selection must not pass for a choice, which would set
    // the lot in the session and store it again.
    plParkingLot_->unlisten(Event::CHANGE, this);
    std::vector<const IParkingScenario*> lots;
    for (const auto& lot : Scenarios::getAllScenarios()) lots.push_back(lot.get());
    plParkingLot_->setItems(std::move(lots));

    // A lot that is already in the session is only selected; its steppers keep what they show.
    // Otherwise the stored lot goes through the full path of a choice.
    gameSession_.scenario() ? select(gameSession_.scenario()) : loadScenario();
    plParkingLot_->listen(Event::CHANGE, this, &LotSettingsPanel::onSelectLot);
    reportName(lotName());
}

std::string LotSettingsPanel::lotName() const {
    return selectedLot() ? selectedLot()->name() : "";
}

// Matches by address, so the lot must be the very object that the list holds. The third entry
// gives index 2; a null or unknown lot falls back to index 0.
void LotSettingsPanel::select(const IParkingScenario* lot) {
    const auto& lots = plParkingLot_->items();
    const auto found = std::find(lots.begin(), lots.end(), lot);
    plParkingLot_->setSelectedIndex(found == lots.end() ? 0 : static_cast<int>(found - lots.begin()));
}

void LotSettingsPanel::loadScenario() {
    trace("LotSettingsPanel.loadScenario");
    select(Scenarios::getScenario(Save::scenarioName()));
    // Called directly, since show() has the picker's listener off at this point.
    onSelectLot();
}

void LotSettingsPanel::onSelectLot() {
    const IParkingScenario* lot = selectedLot();
    if (!lot) return;
    // The session has to have the new lot before applySettings, which takes from it the name to
    // store under. The steppers must be loaded by then too, or the previous lot's values would be
    // stored for this one.
    gameSession_.setScenario(*lot);
    Save::setScenarioName(lot->name());
    loadSteppers(*lot);
    lblSpacing_->setText(lot->horizontalSpacingLabel());
    applySettings();
    reportName(lot->name());
}

/// Applies nothing: on the way the steppers hold values of the previous lot.
void LotSettingsPanel::loadSteppers(const IParkingScenario& lot) {
    listenToSteppers(false);
    load(*nsSpaceBetweenTrucks_, lot.minHorizontalSpacing(), lot.maxHorizontalSpacing(),
         Save::getSpaceBetweenTrucks(lot.name()), lot.defaultHorizontalSpacing());
    load(*nsFarWallDistance_, lot.minVerticalSpacing(), lot.maxVerticalSpacing(), Save::getFarWallDistance(lot.name()),
         lot.defaultVerticalSpacing());
    listenToSteppers(true);
}

void LotSettingsPanel::listenToSteppers(bool listens) {
    nsSpaceBetweenTrucks_->listenIf(listens, Event::CHANGE, this, &LotSettingsPanel::applySettings);
    nsFarWallDistance_->listenIf(listens, Event::CHANGE, this, &LotSettingsPanel::applySettings);
}

void LotSettingsPanel::applySettings() {
    // The state comes from the base's setState. During a drive the steppers' values are neither
    // passed to the session nor stored.
    if (state_ == GameState::DRIVING) return;
    gameSession_.refreshProperties();
    gameSession_.setParkingSpaceWidth(nsSpaceBetweenTrucks_->value());
    gameSession_.setFarWallDistance(nsFarWallDistance_->value());

    const std::string& name = gameSession_.scenario()->name();
    // The distance is stored as a whole number, in keeping with its stepper's increment of 1,
    // while the spacing is stored just as the stepper has it.
    Save::setFarWallDistance(name, toInt(nsFarWallDistance_->value()));
    Save::setSpaceBetweenTrucks(name, nsSpaceBetweenTrucks_->value());
}

void LotSettingsPanel::onPressReset() {
    const IParkingScenario* lot = selectedLot();
    if (!lot) return;
    // Nothing is applied here directly: the steppers' CHANGE listeners lead to applySettings,
    // which reads both steppers each time.
    nsSpaceBetweenTrucks_->setValue(lot->defaultHorizontalSpacing());
    nsFarWallDistance_->setValue(lot->defaultVerticalSpacing());
}

} // namespace quillane::app
