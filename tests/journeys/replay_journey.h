// The fixture of the journeys through saved replays. Slots are counted from 0, as in the store.
#pragma once

#include "app/recording/stored_form.h"
#include "app/save.h"
#include "framework/edition.h"
#include "journeys/journey.h"
#include "platform/runtime/file_system.h"

namespace quillane::app {

class ReplayJourney : public Journey {
protected:
    static constexpr std::string_view NAME_QUESTION = "Please enter a name for your save file.";
    static constexpr std::string_view SAVE_ERROR = "Unable to save. The storage may be full or read-only.";

    ReplayJourney() { start(); }

    static Bytes contentsOf(const std::string& path) { return readFile(path, 64 << 20); }

    static SerializableRecording sample(std::optional<std::string> name = "Sample") {
        SerializableRecording recording = decodeReplay(contentsOf(testDataPath("hard-left.qlx")));
        recording.name = std::move(name);
        return recording;
    }

    static void fillSlot(int slot, const SerializableRecording& recording = sample()) {
        Save::saveRecording(
            {recording.name, SaveData::USER_SAVE, std::make_shared<SerializableRecording>(recording), slot});
    }

    static std::string storedName(int slot) {
        const auto recording = Save::getSavedRecording(slot);
        return recording ? recording->name.value_or("") : "(empty)";
    }

    /// Presses "Replays" or "Save Replay", and waits until a touch outside the list would close it.
    void openList(std::string_view button = "Replays") {
        clickText(button);
        frames(15);
    }

    bool showsList() { return showsPicture("ImportIcon"); }

    /// Types over the offered name, and presses OK.
    void enterName(const std::string& name) {
        frames();
        engine().typeText(name);
        clickText("OK");
        frames();
    }

    /// Through the system's dialog, or else the file browser, which must open in the file's folder.
    void importFile(int slot, const std::string& name) {
        device.nextPick = documents / name;
        clickPicture("ImportIcon", slot);
        if (showsText("Cancel")) clickText(name);
        frames();
    }
};

} // namespace quillane::app
