// What the storm checks, and where it notes having been.
#include "storm/storm.h"

#include <unistd.h>

#include <algorithm>

#include "app/game.h"

namespace quillane::app {

namespace {

// A screen, list or dialog, and how to recognise it in the view; exists is false where this
// edition does not have it.
struct Place {
    std::string_view name;
    std::string_view sign; // the name of a picture, or a part of a text
    bool exists = true;
};

constexpr Place PLACES[] = {
    {"splash screen", "Start"},
    {"setup view", "Replays"},
    {"truck panel", "Top Speed:"},
    {"lot panel", "Parking Lot:"},
    {"tractor setup screen", "Tractor Setup"},
    {"question to delete a tractor", "Delete tractor?", IS_MOBILE},
    {"information screen", "To Drive:"},
    {"driving view", "Save Replay"},
    {"collision notice", "Collision"},
    {"save list", "Save new recording..."},
    {"load list", "Empty..."},
    {"name dialog", "Please enter a name"},
    {"question to delete a replay", "Delete?"},
    {"settings of a replay", "Lot name:"},
    {"replay view", "StopButton"},
    {"paused replay", "PlayButton"},
    {"file browser", "File Name", IS_MOBILE},
    {"permission error", "Permission error", IS_MOBILE},
    {"save error", "Unable to save"},
    {"load error", "Failed to load"},
    {"import error", "Import error"},
    {"export error", "Export error"},
};
constexpr std::string_view DROP_DOWN = "drop-down list";
constexpr std::string_view REPLAYED_CRASH = "end of a saved crash";
constexpr std::string_view FOREIGN_LOT = "Roundabout";

SerializableRecording withoutName(SerializableRecording recording) {
    recording.name.reset();
    return recording;
}

// Encoded contents by slot number, empty for an empty slot, so that two states can be compared
// without regard to the objects that hold them.
std::vector<Bytes> slotContents() {
    std::vector<Bytes> slots(AppConstants::MAX_USER_SAVES);
    for (const SaveData& slot : Save::getSavedRecordings()) {
        if (slot.recording()) slots.at(slot.saveIndex) = encodeReplay(*slot.recording());
    }
    return slots;
}

} // namespace

Storm::Storm(int seed, Visits& visits) : random_(seed), visits_(visits) {
    // Entering every place with a count of 0 lets one that was never reached show up in the
    // result. Counts already there are kept, so several storms can share one map.
    visits_.try_emplace(DROP_DOWN);
    visits_.try_emplace(REPLAYED_CRASH);
    for (const Place& place : PLACES) {
        if (place.exists) visits_.try_emplace(place.name);
    }
    makeFiles();
    // The one replay that need not play, as if from a later version with other lots.
    SerializableRecording foreign = sample();
    foreign.lotSettings->scenarioName = FOREIGN_LOT;
    fillSlot(2, foreign);
    launch();
}

// eventCount is a total, not an addition, since eventNumber_ lives on between calls. The last gust
// is cut to fit: at 950 of 1000 it gets at most 50 events. The checks after a gust still run under
// the alarm set for its last event, and the final call switches that off.
void Storm::blow(int eventCount) {
    while (eventNumber_ < eventCount) {
        gust(std::min(random_.between(20, 400), eventCount - eventNumber_));
        calmDown();
        returnToSetupView();
        checkDriving();
        checkReplays();
        if (random_.oneIn(4)) checkRestart();
        takeHeadStart();
        afterEvent();
    }
    ::alarm(0);
}

void Storm::afterEvent() {
    // Taken once for each event: noteVisits searches it now, and onControl aims by it for the next
    // event.
    shown_ = view();
    checkState();
    noteVisits();
    noteCrash();
    collectExports();
}

void Storm::noteVisits() {
    visits_[DROP_DOWN] += showsDropDown();
    for (const Place& place : PLACES) {
        const auto isSign = [&place](const hosts::ViewItem& item) {
            // A picture must match by its whole name, a text may merely contain the sign.
            // "Delete?" is not part of "Delete tractor?", so the two questions are counted apart.
            return item.texture == place.sign || item.text.find(place.sign) != std::string::npos;
        };
        if (std::any_of(shown_.begin(), shown_.end(), isSign)) ++visits_[place.name];
    }
}

/// A replay hits where its drive did only on the same stage, since the walls follow the stage.
void Storm::noteCrash() {
    // Outside a drive the flag simply follows the window. During one it can only fall: after a
    // resize away and back, the old false keeps it false until the drive is over.
    const bool wasOnUsualStage = std::exchange(isDriveOnUsualStage_, windowSize == USUAL_WINDOW);
    if (!Game::currentSession() || !isDriving()) return;
    isDriveOnUsualStage_ &= wasOnUsualStage;
    if (!isDriveOnUsualStage_ || !scene().contact()) return;
    Crash crash{scene().buildSerializableRecording(*scene().getLastRecording()), *scene().contact()};
    // The rig stays in contact over several events, and the same drive must be kept only once.
    if (crashes_.empty() || crashes_.back().recording != crash.recording) crashes_.push_back(std::move(crash));
}

/// An export may be named after the moment, so it gets a name that does not depend on that.
void Storm::collectExports() {
    // The mails are emptied in either case. With mail handed over and none sent, there is no
    // export to look for; otherwise the folder is searched.
    if (std::exchange(device.emails, {}).empty() && device.handsOverEmails) return;
    for (const FileEntry& file : FileEntry(folder_).listing()) {
        // The storm's own files are skipped, among them exported.qlx, so an export that was moved
        // there is not collected again.
        if (file.isFolder() || std::count(picks_.begin(), picks_.end(), file.nativePath()) > 0) continue;
        const Bytes contents = contentsOf(file.nativePath());
        require(decodeReplay(contents).hasWholeLog(), "an export can be read");
        ::unlink(file.nativePath().c_str());
        putFile("exported.qlx", contents);
    }
}

// Puts the window, storage and permission in order before the held answers are given, so that
// these meet a working host. Holding is switched off first, and the 20 frames let the consequences
// play out. The documents folder and the handling of mail stay as the last event left them.
void Storm::calmDown() {
    tell("calm down");
    loseFocus();
    windowSize = USUAL_WINDOW;
    engine().resizeWindow(toInt(windowSize.width), toInt(windowSize.height));
    memory.writes = hosts::MemoryStorage::Writes::SUCCEED;
    device.hasPermission = true;
    device.holdsAnswers = false;
    device.giveHeldAnswers();
    frames(20);
}

void Storm::checkDriving() {
    tell("check driving");
    drive(5);
    // A rig that has already hit something may stand still, so a contact counts as having driven.
    require(isDriving() && (tractor().currentSpeed() > 0 || scene().contact()), "the rig can be driven");
    returnToSetupView();
}

void Storm::checkReplays() {
    for (int slot = 0; slot < AppConstants::MAX_USER_SAVES; ++slot) {
        const auto recording = Save::getSavedRecording(slot);
        if (!recording || recording->lotSettings->scenarioName == FOREIGN_LOT) continue;
        // What has not changed since it was last played has only to pass the check.
        require(playableIn(slot) != nullptr, "every saved replay passes the check");
        // Compares pointers: a slot still holding the object played last time is replayed only
        // once in eight times. Keeping the old pointer in played_ also keeps its address from
        // being reused by a new recording.
        if (std::exchange(played_[slot], recording) == recording && !random_.oneIn(8)) continue;

        tell("check the replay in slot ", slot);
        chooseSlot(slot);
        require(replayState() == ReplayState::PLAYING, "every saved replay plays");
        // Crashes are stored without a name, so the name given on saving must be dropped before
        // comparing.
        const auto isItsDrive = [nameless = withoutName(*recording)](const Crash& crash) {
            return crash.recording == nameless;
        };
        // Only recordings with a known crash are played to their end, within two frames more than
        // their length; the others just have to start and run for ten frames.
        if (const auto crash = std::find_if(crashes_.begin(), crashes_.end(), isItsDrive); crash != crashes_.end()) {
            (void)runUntil([this] { return replayState() == ReplayState::FINISHED; }, scene().replayFramesTotal() + 2);
            frames(2);
            require(scene().contact() == crash->contact, "a replay hits where its drive did");
            ++visits_[REPLAYED_CRASH];
        }
        frames(10);
        returnToSetupView();
    }
}

void Storm::checkRestart() {
    tell("check a restart");
    const std::vector<Bytes> before = slotContents();
    restart();
    require(slotContents() == before, "a restart keeps every slot");
}

} // namespace quillane::app
