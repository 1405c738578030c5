// The driving controls of the mobile edition: a speed slider in the bottom left corner of the stage and a steering
// slider in the bottom right one, above every screen. A touch on either starts a drive. It ignores `isEnabled`.
#pragma once

#include <memory>

#include "app/ui/controls/custom_slider.h"
#include "app/ui/input/vehicle_controller.h"

namespace quillane::app {

class SliderController final : public VehicleController {
public:
    static constexpr double TURNING_SLIDER_RETURN_SPEED = 2; // of the 100 to either side, in a frame
    static constexpr double PADDING = 14;
    static constexpr double LENGTH = 330;
    /// How far a thumb travels beyond each end of its track.
    static constexpr double OVERSHOOT = 20;
    /// How high above the bottom of the stage a thumb can come.
    static constexpr double REACH = PADDING + LENGTH + OVERSHOOT;

    explicit SliderController(GameStateController& gameStateController);

    /// Where the top of a thumb of that side stands while its slider is let go, on a stage of that height.
    static double restingThumbTop(double stageHeight, double thumbSide);
    /// How large a slider with a thumb of that side is drawn on a stage of that height: 1 unless the stage is too low
    /// for its thumb to rest clear of both the buttons along the top and the lot's check boxes along the foot.
    static double sliderScale(double stageHeight, double thumbSide);

    void init(AbstractVehicle& vehicle, Stage& stage) override;
    void advanceFrame(double seconds) override;

    /// Without `hideAll` the thumbs stay.
    void hide(bool hideAll = false) override;
    /// The tracks show only during a drive.
    void show() override;

private:
    void setStateSetup() override;
    void setStateDriving() override;

    std::shared_ptr<CustomSlider> makeSlider(std::string_view thumbStyleName);
    std::array<CustomSlider*, 2> sliders() const { return {speedSlider_.get(), turningSlider_.get()}; }
    static double sliderLength(double stageHeight);
    static double sliderTop(double stageHeight, double thumbSide);
    void placeSliders();
    void steer();
    void drive();

    std::shared_ptr<CustomSlider> speedSlider_;
    std::shared_ptr<CustomSlider> turningSlider_;
};

} // namespace quillane::app
