// A learner who never tires, on any host. It drives forwards and backwards along the parked trailers, by the arrow keys
// or by two fingers on the sliders, weaving all the while, with the mouse at rest over the window.
#pragma once

#include <functional>
#include <string_view>

#include "app/game_session.h"
#include "platform/display/engine.h"

namespace quillane::bench {

class Pilot {
public:
    /// The program must have been launched. `runFrame` takes the host on by a frame.
    Pilot(Engine& engine, std::function<void()> runFrame) : engine_(engine), runFrame_(std::move(runFrame)) {}

    /// Whether the text or the picture of that name shows.
    bool sees(std::string_view name) const;
    void wait(int frameCount);

    /// From the start to the setup view.
    void pressStart();
    /// Takes hold of the controls, which begins a drive.
    void setOff();
    /// Throws an Error if the rig hits something or stands still, or if a handler has thrown.
    void drive(int frameCount);
    void letGo();
    /// Back to the setup view.
    void pressReset();

    /// From the setup view on.
    const app::GameSession& scene() const;
    /// In the store.
    void saveDrive(int slot) const;
    void playFirstSlot();

private:
    /// In window units. Throws an Error if it does not show.
    Point find(std::string_view name) const;
    void click(std::string_view name);
    void restMouse();
    double pixelsPerFoot() const;
    void turnAtEndOfLane();
    /// The steer angle that keeps the rig in its lane.
    double wantedSteering() const;
    void workKeys(double steerAngle);
    void holdKey(int& held, int wanted);
    void workSliders(double steerAngle);

    Engine& engine_;
    std::function<void()> runFrame_;
    double laneY_ = 0;
    int direction_ = 1; // -1 backwards
    int framesSinceTurn_ = 0;
    int speedKey_ = 0, steeringKey_ = 0;
    Point speedThumb_, steeringThumb_;
};

} // namespace quillane::bench
