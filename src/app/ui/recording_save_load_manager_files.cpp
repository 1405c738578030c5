// The slot manager's part in replay files: exporting, handing over to an e-mail, and importing.

#include "app/events/file_selection_event.h"
#include "app/game_session.h"
#include "app/recording/replay_names.h"
#include "app/recording/stored_form.h"
#include "app/ui/recording_save_load_manager.h"
#include "app/ui/screens/file_browser_screen.h"
#include "framework/edition.h"
#include "platform/display/engine.h"
#include "platform/kit/alert.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

// 64 << 20 is 67,108,864 bytes, or 64 MiB. Both ways of importing hand it on as the limit for the
// file they read.
constexpr std::size_t MAX_FILE_SIZE = 64 << 20;

/// Otherwise the system's dialogs are the only way to the files.
bool browsesFolders() {
    // The edition is tested first, so the web edition never asks for a folder. onPressExport
    // relies on this test when it dereferences documentsFolder().
    return IS_MOBILE && host().files.documentsFolder();
}

bool isAndroid() {
    // Either word counts. Desktop Linux would match as well, but onPressExport asks only after
    // browsesFolders() has held, which it does in the mobile edition alone.
    const std::string system = toLower(host().device.operatingSystem());
    return system.find("linux") != std::string::npos || system.find("android") != std::string::npos;
}

void showExportError() {
    kit::Alert::show("Unable to export the recording.", "Export error", {{"OK"}});
}

void showImportError() {
    kit::Alert::show("Unable to import selected recording file. The file may be corrupted.", "Import error", {{"OK"}});
}

/// Tells whether the step went through, and logs why if it did not.
bool succeeds(const std::function<void()>& step) {
    // Only Error becomes false; other exceptions go on to the caller. A step that has a result
    // leaves it in a variable captured by reference.
    try {
        step();
        return true;
    } catch (const Error& error) {
        trace(error.what());
        return false;
    }
}

} // namespace

/// Counted as unanswered until it has been carried out, so that no fresh start comes between.
template <class Handler>
auto RecordingSaveLoadManager::onAnswer(Handler handler) {
    // Raised while the callback is being made, before the host is asked, so even an answer that
    // comes at once finds it counted. Only the host's call lowers it again, so a dialog that never
    // answered would leave it raised.
    ++unansweredDialogs_;
    return reply(this, [this, handler](auto... answer) {
        --unansweredDialogs_;
        handler(std::move(answer)...);
    });
}

void RecordingSaveLoadManager::onPressExport(const SaveLoadEvent& event) {
    const SerializableRecording& recording = *event.saveData->recording();
    const std::string fileName = exportFileName(recording.name, host().device.wallClock());
    // The system's dialog serves the web edition, mobile systems other than Android, and a mobile
    // edition that has no documents folder.
    if (!browsesFolders() || !isAndroid()) {
        host().files.saveWithDialog(encodeReplay(recording), fileName, onAnswer([](Outcome outcome) {
                                        if (outcome == Outcome::FAILED) showExportError();
                                    }));
    } else if (host().device.canPlaceCalls()) {
        exportByEmail(concat(*host().files.documentsFolder(), "/", fileName), encodeReplay(recording));
    }
}

void RecordingSaveLoadManager::exportByEmail(const std::string& path, ByteView contents) {
    // The e-mail takes the file by its path, so the file must be written first; if that fails, no
    // e-mail is begun. Nothing here removes the file afterwards.
    if (!succeeds([&] { writeFileAtomically(path, contents, IfUnsynced::PUT_BACK_OLD); })) return showExportError();
    const std::string nativePath = FileEntry(path).nativePath();
    trace("Recording exported to ", nativePath);
    host().device.composeEmail({.subject = "My Quillane Recording", .attachments = {nativePath}},
                               onAnswer([](bool isHandedOver) {
                                   if (!isHandedOver) showExportError();
                               }));
}

void RecordingSaveLoadManager::onPressImport(const SaveLoadEvent& event) {
    const int importIndex = event.saveData->saveIndex;
    browsesFolders() ? importWithFileBrowser(importIndex) : importWithDialog(importIndex);
}

void RecordingSaveLoadManager::importWithDialog(int importIndex) {
    const auto onEnd = [this, importIndex](const OpenedFile& file) {
        if (file.outcome == Outcome::DONE) importReplay(file.contents, file.name, importIndex);
        if (file.outcome == Outcome::FAILED) showImportError();
    };
    host().files.openWithDialog({"Quillane Recording", concat("*.", REPLAY_FILE_EXTENSION)}, MAX_FILE_SIZE,
                                onAnswer(onEnd));
}

void RecordingSaveLoadManager::importWithFileBrowser(int importIndex) {
    FileBrowserScreen& browser = *mainStage().add<FileBrowserScreen>();
    // The browser does not go through onAnswer, so the manager knows of it by fileBrowser_ and not
    // by the count of unanswered dialogs.
    fileBrowser_ = &browser;
    browser.listen(FileSelectionEvent::SELECTED_FILE, this, [this, &browser, importIndex](FileSelectionEvent& event) {
        browser.destroy();
        Bytes contents;
        if (!succeeds([&] { contents = readFile(event.file.nativePath(), MAX_FILE_SIZE); })) return showImportError();
        importReplay(contents, event.file.name(), importIndex);
    });
}

void RecordingSaveLoadManager::importReplay(ByteView contents, std::string_view fileName, int importIndex) {
    const auto recording = std::make_shared<SerializableRecording>();
    // Decoding and checking both come before store, so that a file that fails either never takes
    // the slot, and play gets the checked record it requires.
    const bool canBePlayed = succeeds([&] {
        *recording = decodeReplay(contents);
        GameSession::checkReplay(*recording);
    });
    if (!canBePlayed) return showImportError();

    // A name inside the file wins over the file's own. It is settled before the row is made, which
    // is given the name too.
    if (!recording->name || recording->name->empty()) recording->name = nameFromFileName(fileName);
    store({recording->name, SaveData::USER_SAVE, recording, importIndex}, [this, recording] {
        // While the file dialog was open, or the store wrote, the learner may have left the game for another screen.
        if (areEventsEnabled_) play(*recording);
    });
}

} // namespace quillane::app
