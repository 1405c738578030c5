/*
 * Keeps the row list, the name field, the steppers and the preview in step with the vehicle
 * collection. Choosing a row runs onSelectedPreset, which loads it into the working copy and the
 * controls. An edit goes the other way, through onPressSave into the collection, after which
 * updateList reads the rows back. Saving and deleting let only custom rows through. Loading a row
 * needs the preview, which onVehiclesLoaded creates.
 */
#include "app/ui/screens/tractor_setup_screen.h"

#include "framework/events/menu_event.h"
#include "platform/runtime/runtime.h"

namespace quillane::app {

TractorSetupScreen::TractorSetupScreen(VehicleCollection& vehicleCollection)
    : Menu(nullptr, false), vehicleCollection_(vehicleCollection) {
    makeControls();
    vehicleCollection_.listen(Event::COMPLETE, this, &TractorSetupScreen::onVehiclesLoaded);
}

void TractorSetupScreen::onVehiclesLoaded() {
    // The preview keeps the colours of the first row.
    selectedTractor_ = vehicleCollection_.allTractors().at(0).clone();
    selectedTractor_.unitScale = PREVIEW_UNIT_SCALE;
    preview_ = addToBody<Tractor>(std::make_shared<VehicleProperties>(0, 0, 0), selectedTractor_);

    updateList(vehicleCollection_.selectedIndex());
    // The list's CHANGE listener is attached only while events are enabled, so the first row is
    // loaded by a direct call.
    onSelectedPreset();
    if (isShowing()) show();
}

void TractorSetupScreen::enableEvents() {
    Menu::enableEvents();
    switchListeners(true);
}

void TractorSetupScreen::disableEvents() {
    Menu::disableEvents();
    switchListeners(false);
}

void TractorSetupScreen::switchListeners(bool on) {
    list_->listenIf(on, Event::CHANGE, this, &TractorSetupScreen::onSelectedPreset);
    for (NumericStepper* stepper : steppers()) {
        stepper->listenIf(on, Event::CHANGE, this, &TractorSetupScreen::onChangeDimension);
        on ? stepper->enableEvents() : stepper->disableEvents();
    }
    name_->listenIf(on, kit::Control::FOCUS_OUT, this, &TractorSetupScreen::onNameFocusOut);
    btnBack_->listenIf(on, Event::TRIGGERED, this, &TractorSetupScreen::onPressBack);
    btnNew_->listenIf(on, Event::TRIGGERED, this, &TractorSetupScreen::onPressNew);
    btnDelete_->listenIf(on, Event::TRIGGERED, this, &TractorSetupScreen::onPressDelete);
    nativeWindow().listenIf(on, KeyEvent::KEY_DOWN, this, &TractorSetupScreen::onKeyDown);
}

void TractorSetupScreen::show() {
    Menu::show();
    list_->setSelectedIndex(vehicleCollection_.selectedIndex());
}

void TractorSetupScreen::hide() {
    Menu::hide();
    removeFromParent();
}

// Trailers are matched to tractors by position alone: the tractor in row 2 goes with trailer 2.
const TrailerProperties& TractorSetupScreen::selectedTrailerProperties() const {
    return vehicleCollection_.allTrailers().at(list_->selectedIndex());
}

bool TractorSetupScreen::isCustomRowSelected() const {
    const std::optional<TractorProperties> tractor = list_->selectedItem();
    return tractor && !tractor->isFixedPreset;
}

void TractorSetupScreen::updateList(int selectedRow) {
    list_->setItems(vehicleCollection_.allTractors());
    list_->setSelectedIndex(selectedRow);
}

void TractorSetupScreen::onSelectedPreset() {
    const int row = list_->selectedIndex();
    if (row < 0) return;

    const TractorProperties inFeet = vehicleCollection_.allTractors().at(row).clone();
    selectedTractor_ = inFeet;
    selectedTractor_.unitScale = PREVIEW_UNIT_SCALE;
    name_->setText(inFeet.toString());
    preview_->applyProperties(selectedTractor_);
    updateMeasurementLines();

    // onChangeDimension ignores any CHANGE that comes from these calls. Otherwise filling the
    // first stepper could save and reload the row while the other two still hold the previous
    // row's values.
    isFillingSteppers_ = true;
    noseToSteer_->setValue(inFeet.noseToSteer());
    wheelBase_->setValue(inFeet.wheelBase());
    diameter_->setValue(inFeet.minimumTurningDiameter());
    isFillingSteppers_ = false;

    const bool isCustom = isCustomRowSelected();
    btnDelete_->setEnabled(isCustom);
    for (NumericStepper* stepper : steppers()) stepper->setEnabled(isCustom);
    // Elsewhere the name field stays enabled on a fixed preset, and the check in onPressSave is
    // what keeps that row from being written.
    if constexpr (IS_MOBILE) name_->setEnabled(isCustom);

    vehicleCollection_.setSelectedIndex(row);
}

void TractorSetupScreen::onChangeDimension(Event& event) {
    if (isFillingSteppers_) return;
    // Taken before the setters run, since the new cab length is worked out from the old values:
    // with a cab of 8, a wheel base going from 15 to 17 gives 8 + (17 - 15) = 10.
    const TractorProperties before = selectedTractor_.clone(); // in feet
    // The cab takes up what the tractor gains in length.
    if (event.target() == noseToSteer_.get()) {
        selectedTractor_.setNoseToSteer(noseToSteer_->value());
        selectedTractor_.setCabLength(before.cabLength() + (noseToSteer_->value() - before.noseToSteer()));
    } else if (event.target() == wheelBase_.get()) {
        selectedTractor_.setWheelBase(wheelBase_->value());
        selectedTractor_.setCabLength(before.cabLength() + (wheelBase_->value() - before.wheelBase()));
    } else {
        selectedTractor_.setMinimumTurningDiameter(diameter_->value());
    }
    onPressSave();
}

void TractorSetupScreen::onNameFocusOut() {
    trace("Autosave after editing tractor name!");
    onPressSave();
}

void TractorSetupScreen::onPressSave() {
    if (!isCustomRowSelected()) return;
    const int row = list_->selectedIndex();
    selectedTractor_.name = name_->text();
    vehicleCollection_.save(row, selectedTractor_, selectedTrailerProperties(), refusalReply());
    // Selecting the row afresh redraws the preview and gives the driving scene the saved dimensions.
    updateList(row);
}

void TractorSetupScreen::onPressNew() {
    vehicleCollection_.addNew();
    // Rows count from 0 and the new tractor is the last custom one. With 4 fixed presets ahead of
    // 3 custom tractors it is row 4 + 3 - 1 = 6; in the edition that counts no presets it is row
    // 2.
    updateList(byEdition(vehicleCollection_.numFixedPresets(), 0) + vehicleCollection_.numCustomVehicles() - 1);
    onPressSave();
}

void TractorSetupScreen::onPressDelete() {
    if (!isCustomRowSelected()) return;
    if constexpr (IS_WEB) return confirmDelete();
    const std::string question = concat("Delete the tractor setting '", selectedTractor_.toString(), "'?");
    deleteQuestion_ =
        kit::Alert::show(question, "Delete tractor?", {{"Cancel"}, {"Delete", [this] { confirmDelete(); }}}).get();
}

void TractorSetupScreen::confirmDelete() {
    // Checked again because the answer to the question comes later, when another row may be
    // selected.
    if (!isCustomRowSelected()) return;
    // The collection numbers custom tractors on their own: row 6 after 4 fixed presets is custom
    // tractor 2.
    vehicleCollection_.deleteIndex(list_->selectedIndex() - byEdition(vehicleCollection_.numFixedPresets(), 0),
                                   refusalReply());
    updateList(0);
}

std::function<void()> TractorSetupScreen::refusalReply() {
    return reply(this, [this] { onRefused(); });
}

void TractorSetupScreen::onRefused() {
    if (refusal_ && refusal_->stage()) return;
    refusal_ =
        kit::Alert::show("Unable to store the change: another window has changed or deleted this tractor meanwhile.",
                         "Error", {{"Close"}})
            .get();
}

// While the delete question is open, BACK only closes it; the next press leaves the screen.
void TractorSetupScreen::onKeyDown(KeyEvent& event) {
    if (event.keyCode != keys::BACK) return;
    event.consume();
    // The question must not outlast the screen that it is about.
    if (deleteQuestion_ && deleteQuestion_->stage()) return deleteQuestion_->close();
    onPressBack();
}

void TractorSetupScreen::onPressBack() {
    // Stores a name that is still being typed, for which no FOCUS_OUT has come yet.
    onPressSave();
    dispatch(framework::MenuEvent(framework::MenuEvent::PRESSED_BACK));
}

} // namespace quillane::app
