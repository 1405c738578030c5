// Opens the list of replay slots under Save Replay or Replays, and does what its rows ask for: save, play, rename,
// delete, show the settings, import and export. It sends SaveLoadEvent::OPENED_LIST and SaveLoadEvent::SAVED.
//
// It follows the game state by itself. When a drive starts or ends, the list and the name dialog close as on Cancel,
// so SAVED is only ever sent during a drive; and it ends a drive before it starts a replay.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/events/save_load_event.h"
#include "app/interfaces/i_toggleable_game_state.h"
#include "app/save.h"
#include "framework/interfaces/i_event_toggle.h"
#include "platform/runtime/bytes.h"
#include "platform/runtime/event_dispatcher.h"

namespace quillane::kit {
class Button;
class ToggleButton;
} // namespace quillane::kit

namespace quillane::app {

class GameSession;
class GameStateController;
class FileBrowserScreen;
class SaveLoadList;
class TextInputAlert;
class VehicleController;

class RecordingSaveLoadManager final : public EventDispatcher,
                                       public framework::IEventToggle,
                                       public IToggleableGameState {
public:
    /// All of them must outlive the manager. Only the rows import and export, so the last two buttons stay hidden.
    RecordingSaveLoadManager(GameSession& gameSession, GameStateController& gameStateController,
                             VehicleController& vehicleController, kit::Button& btnSave, kit::ToggleButton& btnLoad,
                             kit::Button& btnImport, kit::Button& btnExport);

    /// Listens to those of Save Replay and Replays that are visible now.
    void enableEvents() override;
    /// Also closes the list and the name dialog, which would lie over whatever screen comes next.
    void disableEvents() override;
    void setState(GameState state) override;

    /// Whether a dialog is open, or the answer of a system dialog is still to come and be carried out.
    bool isBusy() const;

    void showSaveList() { showList(true); }
    void showLoadList() { showList(false); }
    void hideList();

private:
    // The list
    void onPressSave();
    void onPressLoad();
    void updateLoadButton();
    void makeList();
    void showList(bool isSaveList);
    void reopenList(bool isSaveList);
    void refreshList();
    bool isListShowing() const;
    void onListClosed();

    // The slots
    void onRowChosen();
    void saveAttempt(const std::optional<std::string>& name, int slot);
    void load(const SaveData& row);
    void onPressEdit(const SaveLoadEvent& event);
    void onPressDelete(const SaveLoadEvent& event);
    void deleteSlot(int slot);
    void onPressInfo(const SaveLoadEvent& event);
    /// Tells the learner if the slot cannot be written. Once it is written, `onWritten` is called: at once, or when the
    /// host tells.
    void store(const SaveData& slot, std::function<void()> onWritten);
    void showTrouble(Save::Written outcome);
    /// The record must have passed GameSession::checkReplay.
    void play(const SerializableRecording& recording);

    // The dialogs
    using NameReply = std::function<void(const std::optional<std::string>&)>;
    /// Offers the name of a filled slot as its row shows it, and gives back the stored one if that is left unchanged.
    void askForName(const SaveData& row, NameReply onName);
    void onNameDialogClosed();
    void closeNameDialog();
    void setAlertShowing(bool showing);

    // Files and sharing
    void onPressExport(const SaveLoadEvent& event);
    void exportByEmail(const std::string& path, ByteView contents);
    void onPressImport(const SaveLoadEvent& event);
    void importWithDialog(int importIndex);
    void importWithFileBrowser(int importIndex);
    void importReplay(ByteView contents, std::string_view fileName, int importIndex);
    /// What a system dialog or the e-mail hand-off is to call with its answer.
    template <class Handler>
    auto onAnswer(Handler handler);

    GameSession& gameSession_;
    GameStateController& gameStateController_;
    VehicleController& vehicleController_;
    kit::Button& btnSave_;
    kit::ToggleButton& btnLoad_;
    std::shared_ptr<SaveLoadList> list_; // made at the first opening
    std::shared_ptr<TextInputAlert> nameDialog_;
    Watched<FileBrowserScreen> fileBrowser_;
    int unansweredDialogs_ = 0;
    int driveCount_ = 0; // so that a save that ends late ends only the drive that it was made in
    bool isSaveList_ = false;
    bool areEventsEnabled_ = false;
};

} // namespace quillane::app
