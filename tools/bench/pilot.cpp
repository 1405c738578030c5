/*
 * Plays the program as a person would: it finds texts and pictures in the draw list, sends pointer
 * and key events to the engine, and lets time pass by running frames. For each frame drive()
 * settles the direction, works out a steer angle and turns it into keys or slider moves. setOff()
 * has to come before it, since it fixes the lane and, on mobile, puts down the two fingers that
 * later moves refer to.
 */
#include "pilot.h"

#include "app/game.h"
#include "app/save.h"
#include "hosts/common/view.h"
#include "platform/runtime/errors.h"

namespace quillane::bench {

namespace {

constexpr PointerId SPEED_FINGER = 1, STEERING_FINGER = 2;
constexpr double THUMB_TRAVEL = 140; // from the middle of a slider to its end, roughly

// In feet
constexpr double LANE_OFFSET = 10; // from where the rig starts, away from the parked trailers
constexpr double WEAVE = 3;
constexpr double WEAVE_LENGTH = 20; // to a radian

// The first item that matches by text or by texture counts. Its centre is converted from the stage
// to the window, because that is where pointer events take place.
std::optional<Point> placeOf(std::string_view name, const DrawList& list) {
    for (const hosts::ViewItem& item : hosts::viewOf(list)) {
        if (item.text == name || item.texture == name) return list.stage.toWindow.apply(item.box.center());
    }
    return std::nullopt;
}

} // namespace

bool Pilot::sees(std::string_view name) const {
    return placeOf(name, engine_.drawList()).has_value();
}

Point Pilot::find(std::string_view name) const {
    if (const auto place = placeOf(name, engine_.drawList())) return *place;
    throw Error(concat('"', name, "\" does not show"));
}

void Pilot::wait(int frameCount) {
    for (int frame = 0; frame < frameCount; ++frame) runFrame_();
}

void Pilot::click(std::string_view name) {
    const Point place = find(name);
    engine_.pointerMove(MOUSE, place);
    engine_.pointerDown(MOUSE, place);
    engine_.pointerUp(MOUSE, place);
    // Takes the mouse off the button before the frames in which the click has its effect.
    restMouse();
    wait(2);
}

void Pilot::restMouse() {
    engine_.pointerMove(MOUSE, engine_.viewport().center());
}

const app::GameSession& Pilot::scene() const {
    if (!app::Game::currentSession()) throw Error("The program has not started");
    return *app::Game::currentSession();
}

void Pilot::pressStart() {
    // Waits a second's worth of frames at most for a session to appear. If none does, the click
    // below throws unless "Start" shows.
    for (int frame = 0; frame < FRAMES_PER_SECOND && !app::Game::currentSession(); ++frame) runFrame_();
    wait(3); // for the mobile edition's loading screen to go
    click("Start");
}

void Pilot::setOff() {
    // Y grows downwards, so the lane lies above the rig's starting place.
    laneY_ = scene().tractor().y() - LANE_OFFSET * pixelsPerFoot();
    direction_ = 1;
    if constexpr (IS_MOBILE) {
        // Both places are found before either finger goes down. They stay the origin of every
        // later slider move, however far the thumbs have travelled since.
        speedThumb_ = find("GasPedalIcon");
        steeringThumb_ = find("SteeringIcon");
        engine_.pointerDown(SPEED_FINGER, speedThumb_);
        engine_.pointerDown(STEERING_FINGER, steeringThumb_);
    }
    drive(1);
}

void Pilot::drive(int frameCount) {
    for (int frame = 0; frame < frameCount; ++frame) {
        turnAtEndOfLane();
        IS_WEB ? workKeys(wantedSteering()) : workSliders(wantedSteering());
        runFrame_();
    }
    // Looked at once, after the last frame, so a long drive that went wrong early still runs to
    // its end. A rig that is stuck shows by not having turned for 60 seconds.
    if (scene().contact() || framesSinceTurn_ > 60 * FRAMES_PER_SECOND) throw Error("The rig has come to a stop");
    if (engine_.runtime().failureCount() > 0) throw Error("A handler has thrown");
}

double Pilot::pixelsPerFoot() const {
    return app::GameSessionLayout::UNIT_SCALE * scene().graphicsScale();
}

void Pilot::turnAtEndOfLane() {
    // The rig faces left, so driving forwards lowers its place. Below 0.2 of the stage's width it
    // starts backwards and keeps to that until it is past 0.7; in between the direction stays,
    // which prevents it from flipping at either end.
    const double place = scene().tractor().x() / scene().layout().stageWidth();
    const int direction = place < 0.2 ? -1 : place > 0.7 ? 1 : direction_;
    // exchange() hands back the old direction, so the count goes on while that is unchanged and
    // falls to 0 on a turn.
    framesSinceTurn_ = std::exchange(direction_, direction) == direction ? framesSinceTurn_ + 1 : 0;
}

double Pilot::wantedSteering() const {
    // Angles count from facing left, and grow with a turn to the right.
    const double tractorAngle = scene().tractor().rotation() + PI / 2;
    const double trailerAngle = scene().trailer().rotation() + PI / 2;
    // The sine bends the lane by up to 3 feet either way, and a full wave takes 2 pi times 20,
    // about 126 feet.
    const auto feetBelowLane = [this](const DisplayObject& vehicle) {
        return (vehicle.y() - laneY_) / pixelsPerFoot() +
               WEAVE * std::sin(vehicle.x() / pixelsPerFoot() / WEAVE_LENGTH);
    };
    // The farther below the lane, the more the tractor should point up, which is to its right.
    // Level and 5 feet below, it wants an angle of 0.1 and steers by 0.2.
    if (direction_ > 0) return 2 * (0.02 * feetBelowLane(scene().tractor()) - tractorAngle);

    // Backwards the trailer leads: it is steered by the bend of the rig, and that by the wheels.
    const double wantedBend = std::clamp(2 * (trailerAngle + 0.01 * feetBelowLane(scene().trailer())), -0.15, 0.15);
    return 3 * (tractorAngle - trailerAngle - wantedBend);
}

void Pilot::workKeys(double steerAngle) {
    constexpr double PLAY = 0.01; // radians
    // A key is only up or down, so it is held until the wheels have come within the play of the
    // wanted angle. Without that margin the two keys would keep alternating around it.
    const double lack = steerAngle - scene().tractor().steerAngle();
    holdKey(steeringKey_, lack > PLAY ? keys::RIGHT : lack < -PLAY ? keys::LEFT : 0);
    if (scene().tractor().currentSpeed() == 0) holdKey(speedKey_, 0); // the key that has braked must go down again
    holdKey(speedKey_, direction_ > 0 ? keys::UP : keys::DOWN);
}

// Sends events only on a change, and releases the old key before pressing the new one. Zero stands
// for no key.
void Pilot::holdKey(int& held, int wanted) {
    if (held == wanted) return;
    if (held != 0) engine_.keyUp(held);
    if (wanted != 0) engine_.keyDown(wanted);
    held = wanted;
}

void Pilot::workSliders(double steerAngle) {
    const double share = steerAngle / scene().vehicleProperties().maxSteeringAngle;
    // Up is to the right, and up is minus y. Half of the greatest steer angle moves the thumb 70
    // units from where it was found.
    engine_.pointerMove(STEERING_FINGER, steeringThumb_ - Point{0, share * THUMB_TRAVEL});
    engine_.pointerMove(SPEED_FINGER, speedThumb_ - Point{0, direction_ * THUMB_TRAVEL / 2});
}

void Pilot::letGo() {
    engine_.loseFocus();
    // The keys are forgotten without a keyUp, as the loss of focus stands for their release. The
    // next drive() then presses them afresh.
    speedKey_ = steeringKey_ = 0;
    restMouse();
}

void Pilot::pressReset() {
    letGo();
    engine_.keyDown(keys::BACK);
    engine_.keyUp(keys::BACK);
    wait(2);
}

void Pilot::saveDrive(int slot) const {
    const auto record =
        std::make_shared<app::SerializableRecording>(scene().buildSerializableRecording(*scene().getLastRecording()));
    if (app::Save::saveRecording({concat("Drive ", slot), app::SaveData::USER_SAVE, record, slot}) !=
        app::Save::Written::YES) {
        throw Error("The drive cannot be saved");
    }
}

void Pilot::playFirstSlot() {
    click("Replays");
    wait(FRAMES_PER_SECOND);
    // The list shows the slot's number from 1 before the name, so this is what saveDrive(0) has
    // stored. Without that drive the click throws.
    click("1. Drive 0");
}

} // namespace quillane::bench
