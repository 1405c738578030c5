// Where the learner looks at the factory presets and makes, names, edits and deletes custom tractors. Every change is
// saved at once, and the selected tractor is the one that is driven. Leaving sends MenuEvent::PRESSED_BACK.
#pragma once

#include <array>
#include <memory>

#include "app/ui/controls/numeric_stepper.h"
#include "app/vehicle/tractor.h"
#include "app/vehicle_collection.h"
#include "framework/edition.h"
#include "framework/ui/menu.h"
#include "platform/kit/alert.h"
#include "platform/kit/label.h"
#include "platform/kit/list.h"
#include "platform/kit/scroll_container.h"

namespace quillane::app {

class TractorSetupScreen final : public framework::Menu {
public:
    explicit TractorSetupScreen(VehicleCollection& vehicleCollection);

    /// Hears the collection's Event::COMPLETE.
    void onVehiclesLoaded();

    void enableEvents() override;
    void disableEvents() override;
    void show() override;
    /// Also takes the screen off its parent.
    void hide() override;
    void updateSize(int stageWidth, int stageHeight) override;

    /// The working copy, in the preview's units, and the selected row's trailer.
    const TractorProperties& selectedTractorProperties() const { return selectedTractor_; }
    const TrailerProperties& selectedTrailerProperties() const;

private:
    static constexpr double PREVIEW_UNIT_SCALE = byEdition(12, 8); // units in a foot

    std::array<NumericStepper*, 3> steppers() const { return {noseToSteer_.get(), wheelBase_.get(), diameter_.get()}; }
    void switchListeners(bool on);
    bool isCustomRowSelected() const;
    void updateList(int selectedRow);
    void onSelectedPreset();
    void onChangeDimension(Event& event);
    void onNameFocusOut();
    void onPressSave();
    void onPressNew();
    void onPressDelete();
    void confirmDelete();
    /// Tells the learner of a change that the store has refused, once however many changes come to it.
    void onRefused();
    std::function<void()> refusalReply();
    void onKeyDown(KeyEvent& event);
    void onPressBack();

    // In tractor_setup_layout.cpp
    void makeControls();
    std::shared_ptr<kit::Label> addLabel(std::string text, std::string_view styleName = {});
    std::shared_ptr<NumericStepper> addStepper(double min, double max);
    /// Adds to the body, which scrolls what does not fit below the header.
    template <class T, class... Args>
    std::shared_ptr<T> addToBody(Args&&... args) {
        return body_->content().add<T>(std::forward<Args>(args)...);
    }
    void layOutForWeb(double width, double height);
    void stackForWeb(double stageWidth, double stageHeight);
    void layOutForMobile(double width, double height);
    void placeMeasurementLine();
    void sizeDiagram(double width);
    void updateMeasurementLines();

    VehicleCollection& vehicleCollection_;
    TractorProperties selectedTractor_;
    bool isFillingSteppers_ = false;
    Watched<kit::Alert> deleteQuestion_;
    Watched<kit::Alert> refusal_;

    std::shared_ptr<kit::Header> header_;
    std::shared_ptr<kit::ScrollContainer> body_;
    std::shared_ptr<kit::Button> btnBack_, btnNew_, btnDelete_;
    std::shared_ptr<kit::TextInput> name_;
    std::shared_ptr<kit::ListOf<TractorProperties>> list_;
    std::shared_ptr<NumericStepper> noseToSteer_, wheelBase_, diameter_;
    std::shared_ptr<kit::Label> unitsNote_;
    std::shared_ptr<kit::Label> presetsHeading_, presetsNote_, diameterHeading_; // web
    std::array<std::shared_ptr<kit::Label>, 3> stepperLabels_;                   // mobile
    std::shared_ptr<Image> diagram_;
    std::shared_ptr<Tractor> preview_; // once the vehicles have loaded
    std::shared_ptr<Quad> bar_, topTick_, middleTick_, bottomTick_;
};

} // namespace quillane::app
