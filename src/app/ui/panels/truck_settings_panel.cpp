/*
 * Binds the tractor picker and the steppers for top speed and KCRA to the vehicle collection, the
 * session and the stored settings. The constructor fills the steppers from the store, but the
 * picker stays empty until show() copies in the collection's tractors. Choosing a tractor moves
 * the collection's index, refits the KCRA limits to the trailer and reports the name. Each path
 * that touches the KCRA ends in applyKcra, which hands the value to the session's trailer.
 */
#include "app/ui/panels/truck_settings_panel.h"

#include "app/game_session.h"
#include "app/save.h"
#include "framework/events/menu_event.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

TruckSettingsPanel::TruckSettingsPanel(VehicleCollection& vehicleCollection, GameSession& gameSession)
    : vehicleCollection_(vehicleCollection), gameSession_(gameSession) {
    makeTractorRow();
    makeSteppers();
    // Needed for one layout only: the handler takes itself off again when it first runs.
    listen(Event::RESIZE, this, &TruckSettingsPanel::onFirstLayout);
}

void TruckSettingsPanel::makeTractorRow() {
    plTractorName_ =
        add<kit::PickerListOf<TractorProperties>>([](const TractorProperties& tractor) { return tractor.toString(); });
    plTractorName_->setHeight(PICKER_HEIGHT);
    IS_WEB ? plTractorName_->setMinWidth(200) : plTractorName_->setWidth(MOBILE_PICKER_WIDTH);

    btnEdit_ = addButton("Edit");
    btnEdit_->setSize(100, PICKER_HEIGHT);
    btnEdit_->listen(Event::TRIGGERED, this, &TruckSettingsPanel::onPressEdit);

    // The button holds the right edge and the picker is anchored to it, so the picker ends one
    // padding to the left of the button.
    btnEdit_->setLayoutData({.top = padded(), .right = padded()});
    plTractorName_->setLayoutData({.top = padded(), .right = padded(btnEdit_.get())});
    addLabel("Tractor:", *plTractorName_, true);
}

void TruckSettingsPanel::makeSteppers() {
    nsTopSpeed_ = add<NumericStepper>();
    nsTopSpeed_->setMin(1);
    nsTopSpeed_->setMax(Save::MAX_TOP_SPEED);
    // Set before the CHANGE listener is added, so that building the panel neither applies the
    // speed nor writes it back to the store.
    nsTopSpeed_->setValue(Save::topSpeed());
    nsTopSpeed_->increment = 1;
    nsTopSpeed_->enableEvents();
    nsTopSpeed_->listen(Event::CHANGE, this, &TruckSettingsPanel::onChangeTopSpeed);
    nsTopSpeed_->setLayoutData({.top = kit::Anchor{PICKER_GAP, plTractorName_.get()}, .right = padded()});
    addLabel("Top Speed:", *nsTopSpeed_, false);

    nsKCRA_ = add<NumericStepper>();
    // No limits are set yet, because they depend on the trailer; refreshKcraBounds supplies them
    // when the panel is shown.
    nsKCRA_->setValue(Save::kcra());
    nsKCRA_->enableEvents();
    nsKCRA_->listen(Event::CHANGE, this, &TruckSettingsPanel::onChangeKcra);
    nsKCRA_->setLayoutData({.top = padded(nsTopSpeed_.get()), .right = padded(), .bottom = padded()});
    addLabel("Trailer KCRA:", *nsKCRA_, false);
}

void TruckSettingsPanel::onFirstLayout() {
    unlisten(Event::RESIZE, this, &TruckSettingsPanel::onFirstLayout);
    trace("Top Speed stepper height: ", nsTopSpeed_->height());
    trace("KCRA stepper height: ", nsKCRA_->height());
}

void TruckSettingsPanel::show() {
    // Without this, refilling the list could be taken for a choice and move the collection's index
    // before it is read below.
    plTractorName_->unlisten(Event::CHANGE, this);
    plTractorName_->setItems(vehicleCollection_.allTractors());
    plTractorName_->setSelectedIndex(vehicleCollection_.selectedIndex());
    plTractorName_->listen(Event::CHANGE, this, &TruckSettingsPanel::onSelectTractor);
    refreshKcraBounds();
    reportName(tractorName());
}

std::string TruckSettingsPanel::tractorName() const {
    const auto tractor = plTractorName_->selectedItem();
    // Strips only the first asterisk: "*Alpha" becomes "Alpha", and a name without one stays as it
    // is.
    return tractor ? removeFirst(tractor->toString(), "*") : "";
}

void TruckSettingsPanel::onSelectTractor() {
    // A negative index means that no row is selected, and the collection then keeps its current
    // tractor.
    if (plTractorName_->selectedIndex() < 0) return;
    vehicleCollection_.setSelectedIndex(plTractorName_->selectedIndex());
    refreshKcraBounds();
    reportName(tractorName());
}

void TruckSettingsPanel::onPressEdit() {
    // Sent before the listener goes, so that the listener ends up off even if a handler of this
    // event has added it. It returns with the next setVisible(true) or addKeyboardEvent().
    dispatch(framework::MenuEvent(framework::MenuEvent::PRESSED_SETTINGS));
    // The Back key that leaves the tractor setup screen is released over this panel.
    removeKeyboardEvent();
}

void TruckSettingsPanel::onChangeTopSpeed() {
    const int step = toInt(nsTopSpeed_->value());
    gameSession_.setTopSpeed(step);
    Save::setTopSpeed(step);
}

void TruckSettingsPanel::onChangeKcra() {
    Save::setKcra(nsKCRA_->value());
    // The tractor's index also picks its trailer, so the collection's two lists must run in the
    // same order. The session's own trailer gets the value separately, in applyKcra.
    vehicleCollection_.allTrailers().at(vehicleCollection_.selectedIndex()).setCurrentKCRA(nsKCRA_->value());
    applyKcra();
}

void TruckSettingsPanel::refreshKcraBounds() {
    const TrailerProperties& trailer = gameSession_.trailerProperties();
    // The stepper works in values divided by the trailer's scale: a kcraMax() of 300 with a
    // unitScale of 10 gives an upper limit of 30. A unitScale of zero would leave no usable
    // limits.
    nsKCRA_->setMax(trailer.kcraMax() / trailer.unitScale);
    nsKCRA_->setMin(trailer.kcraMin() / trailer.unitScale);
    // Comes after both limits, so that the trailer receives the value the stepper holds under
    // them.
    applyKcra();
}

/// One value holds for the trailers of all tractors.
void TruckSettingsPanel::applyKcra() {
    // The trailer has to carry the new value before the session refreshes its properties.
    gameSession_.trailerProperties().setCurrentKCRA(nsKCRA_->value());
    gameSession_.refreshProperties();
}

} // namespace quillane::app
