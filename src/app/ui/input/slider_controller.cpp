#include "app/ui/input/slider_controller.h"

#include "app/theme/parking_theme.h"

namespace quillane::app {

namespace {

constexpr double FULL = 100;
constexpr double SETUP_ALPHA = 0.8;
/// On a very low stage the sliders are shorter, so that the buttons along its top stay within reach.
constexpr double HEADROOM = 72;
constexpr double LEAST_LENGTH = 110;
/// The lot's row of check boxes along the stage's foot, which is at most 29 deep on the lowest stages, and a little
/// room above it. A thumb at rest keeps above it.
constexpr double FOOT_ROOM = 36;
/// However low the stage, a slider stays large enough to be seen and touched.
constexpr double LEAST_SCALE = 0.25;

} // namespace

SliderController::SliderController(GameStateController& gameStateController)
    : VehicleController(gameStateController),
      speedSlider_(makeSlider(ParkingTheme::STYLE_NAME_ACCELERATION_SLIDER_NUB)),
      turningSlider_(makeSlider(ParkingTheme::STYLE_NAME_STEERING_SLIDER_NUB)) {
    speedSlider_->listen(kit::Slider::END_INTERACTION, this, [this] { speedSlider_->setValue(0); });
}

std::shared_ptr<CustomSlider> SliderController::makeSlider(std::string_view thumbStyleName) {
    auto slider = std::make_shared<CustomSlider>();
    slider->setRange(-FULL, FULL);
    slider->setMinimumPadding(-OVERSHOOT);
    slider->setMaximumPadding(-OVERSHOOT);
    slider->setThumbStyleName(thumbStyleName);
    slider->listen(kit::Slider::BEGIN_INTERACTION, this, &SliderController::exitSetupState);
    return slider;
}

void SliderController::init(AbstractVehicle& vehicle, Stage& stage) {
    VehicleController::init(vehicle, stage);
    stage.addChild(speedSlider_);
    stage.addChild(turningSlider_);
    stage.listen(Event::RESIZE, this, &SliderController::placeSliders);
    placeSliders();
}

double SliderController::sliderLength(double stageHeight) {
    return std::clamp(stageHeight - PADDING - OVERSHOOT - HEADROOM, LEAST_LENGTH, LENGTH);
}

double SliderController::sliderScale(double stageHeight, double thumbSide) {
    // From the top of the thumb's travel, level with the foot of those buttons, to the foot of the thumb at rest.
    const double atFullSize = OVERSHOOT + (sliderLength(stageHeight) + thumbSide) / 2;
    return std::clamp((stageHeight - FOOT_ROOM - HEADROOM) / atFullSize, LEAST_SCALE, 1.0);
}

double SliderController::sliderTop(double stageHeight, double thumbSide) {
    const double scale = sliderScale(stageHeight, thumbSide);
    if (scale < 1) return HEADROOM + OVERSHOOT * scale;
    return stageHeight - PADDING - sliderLength(stageHeight);
}

double SliderController::restingThumbTop(double stageHeight, double thumbSide) {
    const double scale = sliderScale(stageHeight, thumbSide);
    return sliderTop(stageHeight, thumbSide) + (sliderLength(stageHeight) - thumbSide) / 2 * scale;
}

/// Thumb and track are drawn smaller alike, so that a touch moves the thumb as it would at full size.
void SliderController::placeSliders() {
    const double stageHeight = stage_->stageHeight(), length = sliderLength(stageHeight);
    for (CustomSlider* slider : sliders()) {
        slider->setScale(1);
        slider->setHeight(length);
        slider->validate();
        slider->setScale(sliderScale(stageHeight, slider->thumb().height()));
    }
    const auto topOf = [stageHeight](const CustomSlider& slider) {
        return sliderTop(stageHeight, slider.thumb().height());
    };
    speedSlider_->setPosition(PADDING, topOf(*speedSlider_));
    turningSlider_->setPosition(stage_->stageWidth() - turningSlider_->width() - PADDING, topOf(*turningSlider_));
}

void SliderController::advanceFrame(double) {
    steer();
    drive();
}

void SliderController::steer() {
    const double value = turningSlider_->value();
    vehicle_->setTurnPercentage(value / FULL);
    if (turningSlider_->isDragging()) return;
    turningSlider_->setValue(value - std::clamp(value, -TURNING_SLIDER_RETURN_SPEED, TURNING_SLIDER_RETURN_SPEED));
}

void SliderController::drive() {
    const double share = speedSlider_->value() / FULL, speed = vehicle_->currentSpeed();
    if (share == 0) return vehicle_->decelerate();
    if (share > 0 ? speed < 0 : speed > 0) vehicle_->setCurrentSpeed(0);
    vehicle_->setSpeedPercentage(share);
}

void SliderController::setStateSetup() {
    for (CustomSlider* slider : sliders()) {
        // A finger that is still down would drag its thumb away, and the next drive would start from there.
        slider->dropTouch();
        slider->setAlpha(SETUP_ALPHA);
        slider->setValue(0);
    }
}

void SliderController::setStateDriving() {
    for (CustomSlider* slider : sliders()) slider->setAlpha(1);
}

void SliderController::hide(bool hideAll) {
    for (CustomSlider* slider : sliders()) hideAll ? slider->setVisible(false) : slider->setTracksVisible(false);
}

void SliderController::show() {
    for (CustomSlider* slider : sliders()) {
        slider->setVisible(true);
        if (gameStateController_.state() != GameState::SETUP) slider->setTracksVisible(true);
    }
}

} // namespace quillane::app
