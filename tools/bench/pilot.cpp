#include "pilot.h"

#include "app/game.h"
#include "app/obstacles/obstacle_trailer_collection.h"
#include "app/save.h"
#include "hosts/headless/view.h"
#include "platform/runtime/errors.h"

namespace quillane::bench {

namespace {

constexpr PointerId SPEED_FINGER = 1, STEERING_FINGER = 2;
constexpr double THUMB_TRAVEL = 140; // from the middle of a slider to its end, roughly
constexpr double CLEARANCE = 14;     // feet between the circle and what lies around it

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
    for (int frame = 0; frame < FRAMES_PER_SECOND && !app::Game::currentSession(); ++frame) runFrame_();
    wait(3); // for the mobile edition's loading screen to go
    click("Start");
}

void Pilot::setOff() {
    const app::GameSessionLayout& layout = scene().layout();
    const double top = layout.topWall()->boundsIn(nullptr).bottom();
    const double bottom = layout.row()->obstacleTrailers().front()->boundsIn(nullptr).y;
    center_ = {layout.stageWidth() / 2.0, (top + bottom) / 2};
    radius_ = (bottom - top) / 2 - CLEARANCE * app::GameSessionLayout::UNIT_SCALE * layout.graphicsScale();

    if constexpr (IS_WEB) {
        engine_.keyDown(keys::UP);
    } else {
        const Point speedThumb = find("GasPedalIcon");
        steeringThumb_ = find("SteeringIcon");
        engine_.pointerDown(SPEED_FINGER, speedThumb);
        engine_.pointerMove(SPEED_FINGER, speedThumb - Point{0, THUMB_TRAVEL / 2});
        engine_.pointerDown(STEERING_FINGER, steeringThumb_);
    }
}

void Pilot::drive(int frameCount) {
    for (int frame = 0; frame < frameCount; ++frame) {
        const double share = wantedSteering();
        IS_WEB ? steerByKeys(share)
               : engine_.pointerMove(STEERING_FINGER, steeringThumb_ - Point{0, share * THUMB_TRAVEL});
        runFrame_();
    }
    if (scene().contact() || scene().tractor().currentSpeed() == 0) throw Error("The rig has come to a stop");
    if (engine_.runtime().failureCount() > 0) throw Error("A handler has thrown");
}

double Pilot::wantedSteering() const {
    constexpr double PULL = 3, GAIN = 3;
    const app::Tractor& tractor = scene().tractor();
    const Point out = tractor.position() - center_;
    const double clockwise = std::atan2(out.y, out.x) + PI; // as a rotation, which is 0 with the nose up
    const double inwards = std::atan(PULL * (std::hypot(out.x, out.y) / radius_ - 1));
    return std::clamp(GAIN * std::remainder(clockwise + inwards - tractor.rotation(), 2 * PI), -1.0, 1.0);
}

void Pilot::steerByKeys(double share) {
    constexpr double PLAY = 0.02; // radians
    const double lack = share * scene().vehicleProperties().maxSteeringAngle - scene().tractor().steerAngle();
    holdKey(lack > PLAY ? keys::RIGHT : lack < -PLAY ? keys::LEFT : 0);
}

void Pilot::holdKey(int keyCode) {
    if (keyCode == heldKey_) return;
    if (heldKey_ != 0) engine_.keyUp(heldKey_);
    if (keyCode != 0) engine_.keyDown(keyCode);
    heldKey_ = keyCode;
}

void Pilot::letGo() {
    engine_.loseFocus();
    heldKey_ = 0;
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
    if (!app::Save::saveRecording({concat("Drive ", slot), app::SaveData::USER_SAVE, record, slot})) {
        throw Error("The drive cannot be saved");
    }
}

void Pilot::playFirstSlot() {
    click("Replays");
    wait(FRAMES_PER_SECOND);
    click("Drive 0");
}

} // namespace quillane::bench
