// What the storm throws at the program.
#include "storm/storm.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/game.h"
#include "support/mutation.h"

namespace quillane::app {

namespace {

// Repeated entries are weights: Tab fills three of the 27 places, since it moves the focus on to
// where Enter and Space have an effect.
constexpr int KEYS[] = {keys::TAB,
                        keys::TAB,
                        keys::TAB,
                        keys::ENTER,
                        keys::ENTER,
                        keys::SPACE,
                        keys::SPACE,
                        keys::BACK,
                        keys::ESCAPE,
                        keys::UP,
                        keys::DOWN,
                        keys::LEFT,
                        keys::RIGHT,
                        keys::BACKSPACE,
                        keys::DELETE,
                        keys::HOME,
                        keys::END,
                        keys::PAGE_UP,
                        keys::PAGE_DOWN,
                        '1',
                        '9',
                        'R',
                        'A',
                        'C',
                        'V',
                        'X',
                        0};
// Includes a path, markup, a line break, bytes that are not valid UTF-8 and a text wider than most
// fields. The one with a zero byte needs its length spelled out, or it would end at that byte.
constexpr std::string_view TEXTS[] = {"a",
                                      "7",
                                      " ",
                                      ".",
                                      "*",
                                      "Dock 3",
                                      "../../x",
                                      "<b>%t&amp;",
                                      "Größe 🚚",
                                      "\xFF\xC3",
                                      "one\ntwo\t",
                                      {"a\0b", 3},
                                      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
// Width and height are drawn separately, so windows such as 0 by 8000 occur too.
constexpr int WINDOW_SIDES[] = {0, 1, 2, 40, 320, 480, 600, 768, 1024, 1280, 1920, 8000};
constexpr PointerId POINTERS[] = {MOUSE, 11, 12, 13};
// Renewed before each event; when it runs out, the signal ends the process, which turns an endless
// loop into a failure.
constexpr int SECONDS_TO_HANG = 120;

} // namespace

// The weight is the number of entries a kind gets in a gust's mix. They add up to 309, so with
// every kind taking part a restart comes about once in 310 events.
const Storm::EventKind Storm::EVENT_KINDS[] = {
    {&Storm::clickControl, 120}, {&Storm::clickAnywhere, 10}, {&Storm::usePointer, 60},    {&Storm::dragAcross, 6},
    {&Storm::tapKey, 40},        {&Storm::holdKey, 20},       {&Storm::typeText, 10},      {&Storm::turnWheel, 6},
    {&Storm::loseFocus, 3},      {&Storm::resize, 6},         {&Storm::wait, 10},          {&Storm::driveOn, 2},
    {&Storm::changeHost, 12},    {&Storm::changeFile, 3},     {&Storm::restartProgram, 1},
};

void Storm::makeFiles() {
    // So deep that the file browser does not wander into folders whose contents the seed does not decide.
    folder_ = documents / "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16";
    std::filesystem::create_directories(folder_ + "/folder");
    // Has to be set before the constructor launches the program.
    device.documents = folder_;
    const Bytes good = encodeReplay(sample());
    putFile("good.qlx", good);
    putFile("nameless.qlx", encodeReplay(sample(std::nullopt)));
    putFile("changed.qlx", good);
    putFile("cut.qlx", ByteView(good).first(good.size() / 2));
    putFile("empty.qlx", {});
    // Not every pick can be read: one is a folder, one lies in a folder that is not there, and
    // exported.qlx appears only after an export.
    for (const char* name :
         {"good.qlx", "nameless.qlx", "changed.qlx", "exported.qlx", "cut.qlx", "empty.qlx", "folder", "no/such.qlx"}) {
        picks_.push_back(concat(folder_, "/", name));
    }
}

/// With a date of its own, since the file browser sorts by it.
void Storm::putFile(const std::string& name, ByteView contents) {
    const std::string path = concat(folder_, "/", name);
    writeFileAtomically(path, contents);
    // The second entry is the modification time, in seconds counted up with each file written. A
    // rewritten file thus becomes the newest, and the order depends on the seed rather than on the
    // clock.
    const timespec times[] = {{}, {.tv_sec = ++fileCount_}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

/// From the setup view to where chance alone seldom leads.
void Storm::takeHeadStart() {
    // The empty route leaves the next gust to begin at the setup view.
    const std::vector<std::string_view> routes[] = {
        {}, {"Replays"}, {"Lot"}, {"Truck", "Edit", "New"}, {"Save Replay"}};
    for (const std::string_view button : random_.among(routes)) {
        tell("go to ", button);
        if (button == "Save Replay") driveOn();
        // Notes the screen that the previous click opened before the next one leaves it; blow does
        // the same after the last click.
        afterEvent();
        clickText(button);
    }
}

void Storm::gust(int eventCount) {
    // Leaving out some kinds lets the others get further: Back and Escape would end most dialogs at once.
    std::vector<void (Storm::*)()> mix{&Storm::clickControl};
    for (const EventKind& kind : EVENT_KINDS) {
        // clickControl is left out once in ten times, the others every second time. The single
        // entry the mix starts with keeps it from ever being empty.
        if (!random_.oneIn(kind.send == &Storm::clickControl ? 10 : 2)) mix.insert(mix.end(), kind.weight, kind.send);
    }
    for (int event = 0; event < eventCount; ++event) {
        ::alarm(SECONDS_TO_HANG);
        ++eventNumber_;
        // Chosen before the event, so that a file browser opened by it has its answer ready; once
        // in eight times there is none.
        device.nextPick = random_.oneIn(8) ? std::nullopt : std::optional(random_.among(picks_));
        (this->*random_.among(mix))();
        // Sometimes no frame passes, so that two events meet before the program has drawn
        // anything.
        frames(random_.below(3));
        afterEvent();
    }
}

Point Storm::somewhere() {
    const Stage& stage = mainStage();
    // Reaches 20 beyond each edge. Values in braces are evaluated from left to right, so the seed
    // gives the same point with every compiler.
    return {1.0 * random_.between(-20, stage.stageWidth() + 20), 1.0 * random_.between(-20, stage.stageHeight() + 20)};
}

/// Prefers what has seldom been pressed.
Point Storm::onControl() {
    const hosts::ViewItem* best = nullptr;
    // Counted by text and picture rather than by position, so a control keeps its count when it
    // moves.
    const auto countOf = [this](const hosts::ViewItem& item) -> int& { return clickCounts_[item.text + item.texture]; };
    // Looks for two controls in at most 40 draws and takes the one pressed less: with counts of 5
    // and 2 the second wins and then stands at 3. If none is found, any point will do.
    for (int tries = 0, found = 0; tries < 40 && found < 2 && !shown_.empty(); ++tries) {
        const hosts::ViewItem& item = random_.among(shown_);
        if (!isControlAt(item.box.center())) continue;
        ++found;
        if (!best || countOf(item) < countOf(*best)) best = &item;
    }
    if (!best) return somewhere();
    ++countOf(*best);
    tell("aim at ", best->text, best->texture);
    return best->box.center();
}

void Storm::clickControl() {
    const Point at = onControl();
    const PointerId pointer = random_.among(POINTERS);
    // usePointer may have left this pointer down; its press is cancelled first, so that no pointer
    // goes down twice.
    if (pressed_.erase(pointer) > 0) engine().pointerCancel(pointer);
    for (int clicks = random_.oneIn(10) ? 2 : 1; clicks > 0; --clicks) {
        tell("click ", at.x, " ", at.y);
        pressPointer(pointer, at);
        releasePointer(pointer, at);
    }
}

void Storm::clickAnywhere() {
    const Point at = shown_.empty() || random_.oneIn(2) ? somewhere() : random_.among(shown_).box.center();
    tell("click ", at.x, " ", at.y);
    click(at);
    // The click has released the mouse, so a press that usePointer had begun with it is over.
    pressed_.erase(MOUSE);
}

/// One step of one of several pointers, so that presses overlap each other and every other kind of event.
void Storm::usePointer() {
    const PointerId pointer = random_.among(POINTERS);
    Point& at = places_[pointer];
    // A pointer that was up goes down here. Otherwise the draw from 0 to 9 decides: 0 to 2 move
    // it, 3 cancels it, and 4 to 9 release it where it last was.
    if (pressed_.insert(pointer).second) {
        at = onControl();
        tell("press ", pointer, " at ", at.x, " ", at.y);
        return pressPointer(pointer, at);
    }
    const int step = random_.below(10);
    if (step < 3) {
        // Half of the moves go straight up or down by at most 80, as a finger does when it scrolls
        // a list.
        at = random_.oneIn(2) ? somewhere() : at + Point{0, 1.0 * random_.between(-80, 80)};
        tell("move ", pointer, " to ", at.x, " ", at.y);
        return movePointer(pointer, at);
    }
    tell(step == 3 ? "cancel " : "release ", pointer);
    step == 3 ? engine().pointerCancel(pointer) : releasePointer(pointer, at);
    pressed_.erase(pointer);
}

void Storm::dragAcross() {
    const Point from = onControl(), to = somewhere();
    tell("drag from ", from.x, " ", from.y, " to ", to.x, " ", to.y);
    drag(from, to);
    pressed_.erase(MOUSE);
}

void Storm::tapKey() {
    const KeyModifiers held{.shift = random_.oneIn(5), .control = random_.oneIn(5), .alt = random_.oneIn(20)};
    const int key = random_.among(KEYS);
    tell("key ", key, held.shift ? " with Shift" : "", held.control ? " with Control" : "");
    pressKey(key, held);
}

/// A key that is already down repeats.
void Storm::holdKey() {
    const int key = random_.among(KEYS), downs = random_.below(4);
    tell("key ", key, downs == 0 ? " up" : concat(" down ", downs, " times"));
    if (downs == 0) engine().keyUp(key);
    // No release follows, so the key stays down through later events until this kind draws 0 for
    // it or something else lets go.
    for (int down = 0; down < downs; ++down) engine().keyDown(key);
}

void Storm::typeText() {
    const std::string text(random_.among(TEXTS));
    // Printed with escapes, so that line breaks and broken bytes do not spoil the trace.
    tell("type ", testing::PrintToString(text));
    device.clipboard = random_.among(TEXTS);
    engine().typeText(text);
}

void Storm::turnWheel() {
    const Point at = onControl(), notches{random_.between(-1, 1) / 2.0, 1.0 * random_.between(-6, 6)};
    tell("wheel ", notches.y);
    // The pointer has to be over the target before the wheel turns.
    hover(at);
    engine().turnWheel(notches);
}

void Storm::loseFocus() {
    tell("lose the focus");
    engine().loseFocus();
    // Keeps the record in step with the engine: each pointer must begin with a new press.
    pressed_.clear();
}

void Storm::resize() {
    // windowSize is kept up to date because noteCrash compares it with the usual window.
    windowSize =
        random_.oneIn(2) ? USUAL_WINDOW : Size{1.0 * random_.among(WINDOW_SIDES), 1.0 * random_.among(WINDOW_SIDES)};
    tell("resize to ", windowSize.width, " ", windowSize.height);
    engine().resizeWindow(toInt(windowSize.width), toInt(windowSize.height));
}

void Storm::wait() {
    const int count = random_.between(5, 40);
    tell("wait ", count);
    frames(count);
}

/// Far enough to hit something.
void Storm::driveOn() {
    // Without a session, or on a mobile device without both pedal and steering in view, there is
    // nothing to hold.
    if (!Game::currentSession() || (IS_MOBILE && !(showsPicture("GasPedalIcon") && showsPicture("SteeringIcon"))))
        return;
    const int speed = random_.oneIn(3) ? -1 : 1, steering = random_.between(-1, 1);
    tell("drive ", speed, " ", steering);
    hold(speed, steering);
    (void)runUntil([this] { return !isDriving() || scene().contact(); }, 400);
    letGo();
}

void Storm::changeHost() {
    using Writes = hosts::MemoryStorage::Writes;
    // Success stands twice, so that half of the draws leave the storage working.
    constexpr Writes WRITES[] = {Writes::SUCCEED, Writes::SUCCEED, Writes::FAIL, Writes::FAIL_LATE};
    memory.writes = random_.among(WRITES);
    device.hasPermission = !random_.oneIn(3);
    device.grantsPermission = !random_.oneIn(2);
    device.handsOverEmails = random_.oneIn(2);
    device.documents = random_.oneIn(4) ? std::nullopt : std::optional(folder_);
    device.holdsAnswers = random_.oneIn(2);
    tell("change the host: writes ", static_cast<int>(memory.writes), device.holdsAnswers ? ", answers late" : "");
    // Answers held until now arrive under the new settings, so a request may be answered by a host
    // that has changed since.
    device.giveHeldAnswers();
}

void Storm::changeFile() {
    tell("change a file");
    putFile("changed.qlx", mutate(encodeReplay(sample()), random_));
}

void Storm::restartProgram() {
    tell("restart");
    // The new run knows of no pressed pointers, so none may be remembered.
    pressed_.clear();
    device.setDiagonal(random_.between(4, 12));
    launch();
}

} // namespace quillane::app
