#include "app/ui/recording_save_load_manager.h"

#include "app/app_constants.h"
#include "app/game_session.h"
#include "app/game_state_controller.h"
#include "app/recording/replay_names.h"
#include "app/save.h"
#include "app/ui/controls/save_load_list.h"
#include "app/ui/controls/text_input_alert.h"
#include "app/ui/input/vehicle_controller.h"
#include "app/ui/screens/file_browser_screen.h"
#include "app/ui/screens/recording_info_screen.h"
#include "platform/display/engine.h"
#include "platform/kit/toggle_button.h"
#include "platform/runtime/errors.h"
#include "shared/utils/permission_checker.h"

namespace quillane::app {

namespace {

/// One row for each slot, named as the list shows it.
/// The edition's slots, and no more: a store of the other edition may hold more, which are kept as they are.
std::vector<SaveData> getSaves(std::string_view emptySlotText) {
    std::vector<SaveData> rows = Save::getSavedRecordings();
    constexpr std::size_t SLOTS = AppConstants::MAX_USER_SAVES;
    if (rows.size() > SLOTS) rows.erase(rows.begin() + SLOTS, rows.end());
    for (int slot = static_cast<int>(rows.size()); slot < AppConstants::MAX_USER_SAVES; ++slot) {
        rows.emplace_back(std::nullopt, SaveData::EMPTY_SAVE, nullptr, slot);
    }
    for (SaveData& row : rows) {
        const bool isEmpty = row.type == SaveData::EMPTY_SAVE;
        row.name = concat(row.saveIndex + 1, ". ", isEmpty ? std::string(emptySlotText) : shownName(row.name));
    }
    return rows;
}

std::string nameWithoutNumber(const SaveData& row) {
    return row.name->substr(row.name->find('.') + 2);
}

bool canBePlayed(const SaveData& row) {
    try {
        if (row.recording()) GameSession::checkReplay(*row.recording());
        return row.recording() != nullptr;
    } catch (const FormatError& error) {
        trace("Cannot play slot ", row.saveIndex, ": ", error.what());
        return false;
    }
}

void showError(std::string message) {
    kit::Alert::show(std::move(message), "Error", {{"Close"}});
}

} // namespace

RecordingSaveLoadManager::RecordingSaveLoadManager(GameSession& gameSession, GameStateController& gameStateController,
                                                   VehicleController& vehicleController, kit::Button& btnSave,
                                                   kit::ToggleButton& btnLoad, kit::Button& btnImport,
                                                   kit::Button& btnExport)
    : gameSession_(gameSession),
      gameStateController_(gameStateController),
      vehicleController_(vehicleController),
      btnSave_(btnSave),
      btnLoad_(btnLoad) {
    btnLoad.setToggle(false); // it is selected while the load list is open, however that comes about
    btnImport.setVisible(false);
    btnExport.setVisible(false);
    gameStateController.addToggleable(*this);
    updateLoadButton();
}

void RecordingSaveLoadManager::enableEvents() {
    areEventsEnabled_ = true;
    if (btnSave_.visible()) btnSave_.listen(Event::TRIGGERED, this, &RecordingSaveLoadManager::onPressSave);
    if (btnLoad_.visible()) btnLoad_.listen(Event::TRIGGERED, this, &RecordingSaveLoadManager::onPressLoad);
}

void RecordingSaveLoadManager::disableEvents() {
    areEventsEnabled_ = false;
    btnSave_.unlisten(Event::TRIGGERED, this);
    btnLoad_.unlisten(Event::TRIGGERED, this);
    closeNameDialog();
    hideList();
}

bool RecordingSaveLoadManager::isBusy() const {
    return nameDialog_ || unansweredDialogs_ > 0 || (fileBrowser_ && fileBrowser_->stage());
}

void RecordingSaveLoadManager::setState(GameState state) {
    if (state == GameState::DRIVING) ++driveCount_;
    closeNameDialog();
    hideList();
}

// The list

void RecordingSaveLoadManager::onPressSave() {
    if constexpr (IS_WEB) return showSaveList();
    shared::PermissionChecker::checkFilePermissions(this, [this] {
        // The answer may have taken longer than the drive.
        if (gameStateController_.state() == GameState::DRIVING) showSaveList();
    });
}

void RecordingSaveLoadManager::onPressLoad() {
    if constexpr (IS_WEB) return showLoadList();
    shared::PermissionChecker::checkFilePermissions(this, [this] { showLoadList(); });
}

void RecordingSaveLoadManager::updateLoadButton() {
    if (!Save::hasSavedRecordings()) return;
    btnLoad_.setVisible(true);
    btnLoad_.listen(Event::TRIGGERED, this, &RecordingSaveLoadManager::onPressLoad);
}

void RecordingSaveLoadManager::makeList() {
    list_ = std::make_shared<SaveLoadList>();
    list_->listen(kit::List::ITEM_TRIGGERED, this, &RecordingSaveLoadManager::onRowChosen);
    list_->listen(SaveLoadEvent::PRESSED_EDIT, this, &RecordingSaveLoadManager::onPressEdit);
    list_->listen(SaveLoadEvent::PRESSED_DELETE, this, &RecordingSaveLoadManager::onPressDelete);
    list_->listen(SaveLoadEvent::PRESSED_EXPORT, this, &RecordingSaveLoadManager::onPressExport);
    list_->listen(SaveLoadEvent::PRESSED_IMPORT, this, &RecordingSaveLoadManager::onPressImport);
    list_->listen(SaveLoadEvent::PRESSED_INFO, this, &RecordingSaveLoadManager::onPressInfo);
    list_->listen(Event::CLOSE, this, &RecordingSaveLoadManager::onListClosed);
}

void RecordingSaveLoadManager::showList(bool isSaveList) {
    closeNameDialog(); // the list could change the slot that the dialog is about
    dispatch(SaveLoadEvent(SaveLoadEvent::OPENED_LIST));
    if (!list_) makeList();
    isSaveList_ = isSaveList;
    refreshList();
    list_->showUnder(isSaveList ? btnSave_ : btnLoad_);
    btnLoad_.setSelected(!isSaveList);
}

void RecordingSaveLoadManager::reopenList(bool isSaveList) {
    hideList();
    showList(isSaveList);
}

void RecordingSaveLoadManager::refreshList() {
    list_->setItems(getSaves(isSaveList_ ? "Save new recording..." : "Empty..."));
}

void RecordingSaveLoadManager::hideList() {
    if (!list_) return;
    list_->removeFromParent();
    onListClosed();
}

bool RecordingSaveLoadManager::isListShowing() const {
    return list_ && list_->stage();
}

void RecordingSaveLoadManager::onListClosed() {
    btnLoad_.setSelected(false);
}

// The slots

void RecordingSaveLoadManager::onRowChosen() {
    const SaveData row = list_->selectedItem().value();
    const bool isEmpty = row.type == SaveData::EMPTY_SAVE;
    if (isSaveList_) {
        askForName(row,
                   [this, slot = row.saveIndex](const std::optional<std::string>& name) { saveAttempt(name, slot); });
        hideList();
    } else if (!isEmpty) {
        load(row);
    }
}

/// The drive ends only once the attempt is in its slot. Until then it goes on, and so does its recording, so that an
/// attempt that is not stored can still be saved: also when a host tells only later that it was refused.
void RecordingSaveLoadManager::saveAttempt(const std::optional<std::string>& name, int slot) {
    const VehicleRecording* attempt = gameSession_.getLastRecording();
    if (!attempt) return;
    const SaveData saved(name, SaveData::USER_SAVE,
                         std::make_shared<SerializableRecording>(gameSession_.buildSerializableRecording(*attempt)),
                         slot);
    store(saved, [this, saved, drive = driveCount_] {
        // The learner may have ended the drive meanwhile, and begun another.
        if (drive != driveCount_ || gameStateController_.state() != GameState::DRIVING) return;
        gameSession_.stopRecording();
        updateLoadButton();
        dispatch(SaveLoadEvent(SaveLoadEvent::SAVED, saved, true));
    });
}

void RecordingSaveLoadManager::load(const SaveData& row) {
    if (canBePlayed(row)) return play(*row.recording());
    showError("Failed to load saved recording: no save data exists, or save is corrupted.");
}

void RecordingSaveLoadManager::onPressEdit(const SaveLoadEvent& event) {
    const SaveData& row = *event.saveData;
    if (row.type != SaveData::USER_SAVE) return;
    askForName(row, [this, row](const std::optional<std::string>& name) {
        store({name, SaveData::USER_SAVE, row.recording(), row.saveIndex}, [this] {
            if constexpr (IS_MOBILE) reopenList(isSaveList_);
        });
    });
    if constexpr (IS_WEB) hideList();
}

void RecordingSaveLoadManager::onPressDelete(const SaveLoadEvent& event) {
    const SaveData& row = *event.saveData;
    setAlertShowing(true);
    kit::Alert::show(
        concat("Delete \"", nameWithoutNumber(row), "\"?"), "Delete?",
        {{"No", [this] { setAlertShowing(false); }}, {"Yes", [this, slot = row.saveIndex] { deleteSlot(slot); }}});
}

/// The web edition writes the delete with the next flush, so that it may learn of a refusal only then. The list stays
/// the one it was, so that a drive can still be saved, also into the slot just freed.
void RecordingSaveLoadManager::deleteSlot(int slot) {
    Save::deleteRecording(slot, reply(this, [this] { showTrouble(Save::Written::REFUSED); }));
    setAlertShowing(false);
    IS_WEB ? refreshList() : reopenList(isSaveList_);
}

void RecordingSaveLoadManager::onPressInfo(const SaveLoadEvent& event) {
    mainStage().add<RecordingInfoScreen>(*event.saveData, event.saveData->toString(), IS_WEB)->enableEvents();
}

void RecordingSaveLoadManager::store(const SaveData& slot, std::function<void()> onWritten) {
    const auto onEnd = [this, onWritten = std::move(onWritten)](Save::Written outcome) {
        if (outcome != Save::Written::YES) return showTrouble(outcome);
        onWritten();
    };
    const Save::Written outcome = Save::saveRecording(slot, reply(this, onEnd));
    if (outcome != Save::Written::PENDING) onEnd(outcome);
}

/// The list shows what the slots hold now.
void RecordingSaveLoadManager::showTrouble(Save::Written outcome) {
    if (isListShowing()) refreshList();
    showError(outcome == Save::Written::REFUSED ? "Unable to save: another window has changed this slot meanwhile."
                                                : "Unable to save. The storage may be full or read-only.");
}

void RecordingSaveLoadManager::play(const SerializableRecording& recording) {
    closeNameDialog();
    hideList();
    if (gameStateController_.state() == GameState::DRIVING) gameStateController_.toggleState();
    gameSession_.quitReplay(); // one may have been started while a file dialog was open
    gameSession_.loadReplay(recording);
}

// The dialogs

void RecordingSaveLoadManager::askForName(const SaveData& row, NameReply onName) {
    // A name too long or too odd to be shown whole is offered as it shows, which must not be stored in its place.
    std::optional<std::optional<std::string>> storedName; // a stored name may itself be null
    if (row.recording()) storedName.emplace(row.recording()->name);
    std::string offeredName = storedName ? nameWithoutNumber(row) : concat("Recording ", row.saveIndex + 1);
    closeNameDialog();
    nameDialog_ = mainStage().add<TextInputAlert>();
    nameDialog_->setInputText(offeredName);
    nameDialog_->listen(
        Event::COMPLETE, this,
        [dialog = nameDialog_.get(), offeredName = std::move(offeredName), storedName, onName = std::move(onName)] {
            const std::string typed = dialog->inputText();
            onName(storedName && typed == offeredName ? *storedName : typed);
        });
    nameDialog_->listen(Event::CLOSE, this, &RecordingSaveLoadManager::onNameDialogClosed);
    vehicleController_.setEnabled(false);
    setAlertShowing(true);
}

void RecordingSaveLoadManager::onNameDialogClosed() {
    nameDialog_.reset();
    vehicleController_.setEnabled(true);
    setAlertShowing(false);
}

void RecordingSaveLoadManager::closeNameDialog() {
    if (nameDialog_) nameDialog_->close();
}

/// An untouchable list neither closes on a touch outside it nor imports and exports.
void RecordingSaveLoadManager::setAlertShowing(bool showing) {
    if constexpr (IS_MOBILE) list_->setTouchable(!showing);
}

} // namespace quillane::app
