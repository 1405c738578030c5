// A learner who never tires, on any host. It drives round and round the open part of the lot, by the arrow keys or by
// two fingers on the sliders, steering all the while, with the mouse at rest over the window.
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
    /// The share of the steering limit, -1 to 1, that leads onto the circle.
    double wantedSteering() const;
    void steerByKeys(double share);
    void holdKey(int keyCode);

    Engine& engine_;
    std::function<void()> runFrame_;
    Point center_; // of the circle, on the stage
    double radius_ = 0;
    Point steeringThumb_;
    int heldKey_ = 0;
};

} // namespace quillane::bench
