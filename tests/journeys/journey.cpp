/*
 * Starts the program on the test engine and turns the steps of a test into keys, fingers, clicks
 * and wheel turns on what the view shows. launch builds a new run, and start goes on until the
 * setup view is there, which the methods that read the driving scene rely on. What is held at
 * present is kept in heldSpeed_ and heldSteering_, so that only changes are sent. Settings are
 * found by their place: a label's box gives the row, and what lies to its right are the controls.
 */
#include "journeys/journey.h"

#include <algorithm>

#include "app/game.h"
#include "app/launch.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

/// Further than a thumb can go.
constexpr double FULL_PUSH = 400;

} // namespace

Journey::Journey() {
    device.documents = documents.path();
}

void Journey::launch(std::string resumption) {
    // The new engine knows of no held key or finger. With the old values kept, hold would take a
    // control as held already and send nothing.
    heldSpeed_ = heldSteering_ = 0;
    startEngine(toInt(windowSize.width), toInt(windowSize.height));
    // Set between the two calls: the runtime belongs to the engine just started, and the program
    // can ask for the resumption as soon as it is launched.
    engine().runtime().setResumption(std::move(resumption));
    app::launch();
    engine().reportLoadComplete();
}

void Journey::start() {
    launch();
    const auto isReady = [] { return Game::currentSession() != nullptr; };
    if (!runUntil(isReady, 60)) throw Error("The program does not start");
    frames(3); // for the mobile edition's loading screen to go
    clickText("Start");
    frames();
}

const GameSession& Journey::scene() const {
    if (!Game::currentSession()) throw IllegalOperationError("There is no driving scene yet");
    return *Game::currentSession();
}

bool Journey::showsSetupView() {
    return !isDriving() && replayState() == ReplayState::NONE && showsText("Truck") && showsText("Replays") &&
           !showsText("Save Replay") && !showsPicture("RoundButton") && !showsPicture("StopButton");
}

void Journey::hold(int speed, int steering) {
    if constexpr (IS_WEB) {
        holdKey(heldSpeed_, speed, keys::DOWN, keys::UP);
        holdKey(heldSteering_, steering, keys::LEFT, keys::RIGHT);
    } else {
        holdSlider(heldSpeed_, speed, SPEED_FINGER, "GasPedalIcon");
        holdSlider(heldSteering_, steering, STEERING_FINGER, "SteeringIcon");
    }
}

// Going from 1 to -1 lets the positive key go before it presses the negative one, so the two are
// never down together.
void Journey::holdKey(int& held, int wanted, int negativeKey, int positiveKey) {
    if (held == wanted) return;
    if (held != 0) engine().keyUp(held < 0 ? negativeKey : positiveKey);
    if (wanted != 0) engine().keyDown(wanted < 0 ? negativeKey : positiveKey);
    held = wanted;
}

void Journey::holdSlider(int& held, int wanted, PointerId finger, std::string_view thumbPicture) {
    if (held == wanted) return;
    if (wanted == 0) {
        releasePointer(finger, {-1, -1});
    } else {
        // The finger stays down when the direction changes, and the thumb is looked up afresh
        // where it is by then. Heights grow downwards: from a thumb at 500, 1 moves the finger to
        // 100 and -1 to 900.
        const Point thumb = pictureBox(thumbPicture).center();
        if (held == 0) pressPointer(finger, thumb);
        movePointer(finger, {thumb.x, thumb.y - wanted * FULL_PUSH});
    }
    held = wanted;
}

void Journey::drive(int frameCount, int speed, int steering) {
    hold(speed, steering);
    frames(frameCount);
    letGo();
}

Point Journey::driveIntoObstacle(int speed, int steering) {
    hold(speed, steering);
    if (!runUntil([this] { return scene().contact().has_value(); })) throw Error("The rig hits nothing");
    letGo();
    return *scene().contact();
}

std::vector<hosts::ViewItem> Journey::itemsBeside(std::string_view label) {
    const Rect row = textBox(label);
    std::vector<hosts::ViewItem> items = view();
    std::erase_if(items, [&row](const hosts::ViewItem& item) {
        // Drops what begins left of the label's right edge, the label included, and what is off
        // its row. For a label 30 high, an item's middle may be up to 10 above or below.
        return item.box.x < row.right() || std::abs(item.box.center().y - row.center().y) > row.height / 3;
    });
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
    return items;
}

hosts::ViewItem Journey::textBeside(std::string_view label) {
    for (const hosts::ViewItem& item : itemsBeside(label)) {
        if (!item.text.empty()) return item;
    }
    throw RangeError(concat("Nothing shows beside ", label));
}

std::string Journey::setting(std::string_view label) {
    return textBeside(label).text;
}

void Journey::step(std::string_view label, int count) {
    std::vector<hosts::ViewItem> arrows = itemsBeside(label);
    std::erase_if(arrows, [](const hosts::ViewItem& item) { return item.texture != "Arrow"; });
    // The items come sorted from the left, so 0 is the arrow that lowers and 1 the one that
    // raises. With an arrow missing, at throws.
    for (int press = 0; press < std::abs(count); ++press) click(arrows.at(count < 0 ? 0 : 1).box.center());
}

void Journey::pick(std::string_view label, std::string_view row) {
    const Rect button = textBeside(label).box;
    click(button.center());
    const auto showsRow = [&] {
        const std::vector<Rect> boxes = findText(row);
        // The same text may also show elsewhere, as on the button itself, so the last match
        // counts, and only below the button. A row cut to half the button's height or less is
        // still taken as hidden.
        return !boxes.empty() && boxes.back().y > button.bottom() && boxes.back().height > button.height / 2;
    };
    // The wheel acts on what is under the pointer, so that has to be over the open list first.
    hover(button.center() + Point{0, 2 * button.height});
    // The first turn goes back to the top of the list, the others down by one notch at a time. The
    // row is looked for before each turn, so one already in view needs no scrolling.
    for (const double notches : {-20, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) {
        if (showsRow()) break;
        engine().turnWheel({0, notches});
        frames(30);
    }
    clickText(row);
}

} // namespace quillane::app
