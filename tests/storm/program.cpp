/*
 * Steers the running program through its visible interface and turns a broken promise into a
 * thrown Error. Most helpers look at the current view, send a click or key, and let some frames
 * pass before looking again. returnToSetupView is the common way home: it peels off one layer at a
 * time through leaveTopmost and then checks the state. The slot helpers start from the setup view,
 * because openListAt begins by clicking Replays there.
 */
#include "storm/program.h"

#include <algorithm>

#include "app/game.h"
#include "platform/kit/list.h"
#include "platform/kit/pop_up_manager.h"
#include "platform/kit/slider.h"
#include "platform/kit/text_input.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

template <class... Kinds>
bool isOneOf(const DisplayObject* object) {
    return (dynamic_cast<const Kinds*>(object) || ...);
}

} // namespace

// The report is built only on failure, so the call is cheap enough to make after every event.
void Program::require(bool holds, std::string_view promise) {
    if (holds) return;
    std::string report = concat("It is not true that ", promise, ".\nShowing:");
    for (const hosts::ViewItem& item : view()) report += concat(" [", item.text, item.texture, "]");
    if (const char* path = std::getenv("QUILLANE_SCREENSHOT")) screenshot(path);
    const std::vector<std::string>& log = device.logLines;
    // Starts at the fifth line from the end: with 12 lines at 7, with 3 at 0. Without the minimum
    // the unsigned subtraction would wrap.
    for (std::size_t line = log.size() - std::min<std::size_t>(log.size(), 5); line < log.size(); ++line) {
        report += concat("\nLogged: ", log[line]);
    }
    throw Error(report);
}

void Program::checkState() {
    require(failureCount() == 0, "no handler throws");
    // Cleared only once the first check has passed, so that a report about a handler that threw
    // can still quote the log.
    device.logLines.clear();
    if (!Game::currentSession()) return;
    require(!isDriving() || replayState() == ReplayState::NONE, "a drive and a replay never run at once");
    const Trailer& trailer = scene().trailer();
    // One test covers six values, since a NaN or an infinity in any of them leaves the sum not
    // finite.
    require(std::isfinite(tractor().x() + tractor().y() + tractor().rotation() + trailer.x() + trailer.y() +
                          trailer.rotation()),
            "the rig is somewhere");
}

void Program::returnToSetupView() {
    constexpr int MOST_LAYERS = 50;
    for (int layer = 0; layer < MOST_LAYERS && leaveTopmost(); ++layer) frames(3);
    checkState();
    // The extra call is part of the check: it must find nothing left to leave, even when the loop
    // stopped at its limit.
    require(!leaveTopmost() && showsSetupView(), "the setup view can be reached");
}

bool Program::leaveTopmost() {
    constexpr std::string_view WAYS_OUT[] = {"Start", "Cancel", "No",         "OK",         "Ok",
                                             "Close", "Back",   "StopButton", "RoundButton"};
    constexpr std::string_view CLOSED_BY_BACK[] = {"Lot name:", "To Drive:", "ImportIcon",
                                                   "Top Speed:", "Parking Lot:"};
    constexpr double LEAST_TARGET = 12;
    bool needsBack = showsDropDown();
    const std::vector<hosts::ViewItem> items = view();
    // Goes through the view from its end, so the way out drawn last is tried first. Meeting a sign
    // from CLOSED_BY_BACK before any usable way out ends the search, and Back is pressed instead.
    for (auto item = items.rbegin(); item != items.rend() && !needsBack; ++item) {
        const std::string& name = item->text.empty() ? item->texture : item->text;
        const bool isWayOut = std::count(std::begin(WAYS_OUT), std::end(WAYS_OUT), name) > 0;
        if (isWayOut && item->box.height >= LEAST_TARGET && isControlAt(item->box.center())) {
            click(item->box.center());
            return true;
        }
        for (const std::string_view part : CLOSED_BY_BACK) needsBack |= name.find(part) != std::string::npos;
    }
    if (needsBack) {
        pressKey(keys::BACK);
    } else if (showsPicture("Splash")) {
        // After a resize only an edge of Start may show.
        pressKey(keys::TAB);
        pressKey(keys::ENTER);
    } else if (IS_WEB && replayState() != ReplayState::NONE) {
        // The replay's buttons keep the size that suited the first window, however narrow that was.
        pressKey(keys::SPACE);
    } else {
        return false;
    }
    return true;
}

Point Program::openListAt(std::string_view icon, int index) {
    clickText("Replays");
    frames();
    std::vector<Rect> boxes = findPicture(icon);
    require(index < std::ssize(boxes), "Replays lists the slots");
    // Rows are reused, so the order in which they are drawn says nothing.
    std::sort(boxes.begin(), boxes.end(), [](const Rect& a, const Rect& b) { return a.y < b.y; });
    return boxes[index].center();
}

void Program::showSettingsOf(int slot) {
    int filledBefore = 0;
    // Only filled slots have an InfoIcon, so the icon's index is the number of filled slots before
    // this one: with slots 0 and 2 filled, slot 2 has index 1.
    for (int earlier = 0; earlier < slot; ++earlier) filledBefore += Save::getSavedRecording(earlier) != nullptr;
    click(openListAt("InfoIcon", filledBefore));
    frames();
    require(showsTextWith("Lot name:"), "a replay's settings can be shown");
    returnToSetupView();
}

void Program::chooseSlot(int slot) {
    constexpr Point TO_NAME{-300, 0};
    // The row itself is to be pressed, so the click lands 300 to the left of its icon.
    click(openListAt("ImportIcon", slot) + TO_NAME);
}

std::shared_ptr<const SerializableRecording> Program::playableIn(int slot) {
    const auto recording = Save::getSavedRecording(slot);
    try {
        // An empty slot skips the check and returns its null; errors other than FormatError pass
        // through to the caller.
        if (recording) GameSession::checkReplay(*recording);
        return recording;
    } catch (const FormatError&) {
        return nullptr;
    }
}

bool Program::isControlAt(Point point) {
    const DisplayObject* object = mainStage().hitTest(point);
    // A hit may land on a picture or text inside a control, so the search climbs through the
    // parents until one fits or the root is passed.
    while (object && !isOneOf<kit::Button, kit::ListRow, kit::Slider, kit::TextInput>(object))
        object = object->parent();
    return object != nullptr;
}

bool Program::showsDropDown() {
    for (const auto& child : mainStage().children()) {
        const auto* layer = dynamic_cast<const Sprite*>(child.get());
        if (!layer || layer->children().empty()) continue;
        // Only the topmost child of each layer counts, and it must be a pop-up: a list that
        // belongs to a screen is no drop-down.
        const DisplayObject& top = *layer->children().back();
        if (isOneOf<kit::List>(&top) && kit::PopUpManager::isPopUp(top)) return true;
    }
    return false;
}

} // namespace quillane::app
