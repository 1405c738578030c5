// The controls of the tractor setup screen and their places, with the preview and its measurement line.
#include "app/app_constants.h"
#include "app/ui/controls/preset_list_item_renderer.h"
#include "app/ui/screens/tractor_setup_screen.h"
#include "framework/util/asset_loader.h"
#include "shared/theme/style_names.h"

namespace quillane::app {

namespace {

using Styles = shared::StyleNames;

constexpr double TICK_LENGTH = 15;
constexpr double LINE_THICKNESS = 2;

void centerOn(kit::Control& control, double x, double top) {
    control.validate();
    kit::placeAt(control, {x - control.width() / 2, top});
}

} // namespace

void TractorSetupScreen::makeControls() {
    header_ = add<kit::Header>("Tractor Setup");
    btnBack_ = std::make_shared<kit::Button>("Back");
    header_->setLeftItems({btnBack_});

    name_ = add<kit::TextInput>();
    name_->setMaxChars(AppConstants::MAX_TRACTOR_NAME_LENGTH);
    name_->setCharacterFilter(byEdition("a-zA-Z0-9 .\\-", "a-zA-Z0-9 .\\-_[],<>()'\""));
    list_ = add<kit::ListOf<TractorProperties>>([](const TractorProperties& tractor) { return tractor.toString(); });
    list_->setItemRenderer<PresetListItemRenderer>();
    btnNew_ = add<kit::Button>("New");
    btnDelete_ = add<kit::Button>("Delete");

    diagram_ = add<Image>(framework::AssetLoader::assets().getTexture("TurningDiameter"));
    noseToSteer_ = addStepper(AppConstants::MIN_NOSE_TO_STEER, AppConstants::MAX_NOSE_TO_STEER);
    wheelBase_ = addStepper(AppConstants::MIN_WHEELBASE, AppConstants::MAX_WHEELBASE);
    diameter_ = addStepper(AppConstants::MIN_TURNING_DIAMETER, AppConstants::MAX_TURNING_DIAMETER);

    bar_ = add<Quad>(LINE_THICKNESS, 300, BLACK);
    for (auto* tick : {&topTick_, &middleTick_, &bottomTick_}) *tick = add<Quad>(TICK_LENGTH, LINE_THICKNESS, BLACK);

    unitsNote_ = addLabel(byEdition("All dimensions in feet", "Dimensions in feet"), Styles::STYLE_NAME_CENTER_LABEL);
    if constexpr (IS_WEB) {
        presetsHeading_ = addLabel("Presets", Styles::STYLE_NAME_HEADING_LABEL);
        presetsNote_ = addLabel("*Factory Preset", Styles::STYLE_NAME_DETAIL_LABEL);
        diameterHeading_ = addLabel("Turning Diameter", Styles::STYLE_NAME_HEADING_LABEL);
    } else {
        name_->setStyleName(ParkingTheme::STYLE_NAME_PRESET_NAME_TEXT_INPUT);
        stepperLabels_ = {addLabel("Nose-to-Steer"), addLabel("Wheelbase"), addLabel("Turning Diameter")};
    }
}

std::shared_ptr<kit::Label> TractorSetupScreen::addLabel(std::string text, std::string_view styleName) {
    auto label = add<kit::Label>(std::move(text));
    if (!styleName.empty()) label->addStyleName(styleName);
    return label;
}

std::shared_ptr<NumericStepper> TractorSetupScreen::addStepper(double min, double max) {
    auto stepper = add<NumericStepper>();
    stepper->setMax(max);
    stepper->setMin(min);
    return stepper;
}

void TractorSetupScreen::updateSize(int stageWidth, int stageHeight) {
    if (!preview_) return;
    header_->setWidth(stageWidth);
    header_->validate();
    btnBack_->setHeight(header_->height());
    for (NumericStepper* stepper : steppers()) stepper->validate();

    IS_WEB ? layOutForWeb(stageWidth, stageHeight) : layOutForMobile(stageWidth, stageHeight);

    bar_->setX(preview_->x() + 0.7 * preview_->width());
    for (const auto& tick : {topTick_, middleTick_, bottomTick_}) tick->setX(bar_->x() - TICK_LENGTH / 2);
    updateMeasurementLines();
}

void TractorSetupScreen::layOutForWeb(double width, double height) {
    constexpr double COLUMN_WIDTH = 250, BUTTON_WIDTH = 120, ROW_PITCH = 34;
    unitsNote_->setWidth(COLUMN_WIDTH);
    centerOn(*unitsNote_, width / 2, header_->height() + 10);

    // On a narrow stage the column and the diagram move outward, clear of the preview and its steppers.
    constexpr double CLEARANCE = 10;
    preview_->setPosition(0.4 * width, height / 2);
    const double left = std::round(std::clamp(preview_->bounds().x - CLEARANCE - COLUMN_WIDTH, 0.0, 0.05 * width));
    const double top = 0.18 * height;
    centerOn(*presetsHeading_, left + COLUMN_WIDTH / 2, top);
    name_->setSize(COLUMN_WIDTH, 35);
    name_->setPosition(left, top + ROW_PITCH);
    list_->setPosition(left, name_->y() + ROW_PITCH);
    list_->setSize(COLUMN_WIDTH, height - list_->y() - 200);
    const double listBottom = list_->bounds().bottom();
    presetsNote_->setPosition(left, listBottom + 5);
    for (const auto& button : {btnNew_, btnDelete_}) button->setWidth(BUTTON_WIDTH);
    btnNew_->setPosition(left, listBottom + 32);
    btnDelete_->setPosition(left + COLUMN_WIDTH - BUTTON_WIDTH, btnNew_->y());

    middleTick_->setY(0.307 * height);
    const double stepperX = preview_->bounds().right() + 40;
    kit::placeAt(*noseToSteer_, {stepperX, 150});
    kit::placeAt(*wheelBase_, {stepperX, height / 2 - 0.05 * preview_->height()});

    diameterHeading_->validate();
    sizeDiagram(0.3 * width);
    const double middle = std::max(0.73 * width + diameterHeading_->width() / 2,
                                   wheelBase_->bounds().right() + CLEARANCE + diagram_->width() / 2);
    centerOn(*diameterHeading_, middle, top);
    diagram_->setPosition(middle - diagram_->width() / 2, 0.3 * height);
    centerOn(*diameter_, middle, diagram_->y() + 0.42 * diagram_->height());
}

void TractorSetupScreen::layOutForMobile(double width, double height) {
    constexpr double MARGIN = 20, GAP = 10;
    btnBack_->setWidth(100);
    unitsNote_->validate();
    unitsNote_->setPosition(width - MARGIN - unitsNote_->width(), height - MARGIN - unitsNote_->height());

    const double columnWidth = 0.4 * width, rowHeight = noseToSteer_->height(), top = header_->height() + MARGIN;
    name_->setSize(columnWidth, rowHeight);
    name_->setPosition(MARGIN, top);
    list_->setSize(columnWidth, std::trunc(height - header_->height() - 2 * (rowHeight + MARGIN + GAP)));
    list_->setPosition(MARGIN, top + rowHeight + GAP);
    for (const auto& button : {btnNew_, btnDelete_}) button->setSize((columnWidth - GAP) / 2, rowHeight);
    btnNew_->setPosition(MARGIN, list_->bounds().bottom() + GAP);
    btnDelete_->setPosition(btnNew_->bounds().right() + GAP, btnNew_->y());

    preview_->setX(MARGIN + columnWidth + 80 + preview_->width() / 2);
    for (int i = 0; NumericStepper * stepper : steppers()) {
        kit::placeAt(*stepper, {preview_->bounds().right() + 40, top + i * (rowHeight + GAP)});
        kit::Label& label = *stepperLabels_[i++];
        label.validate();
        kit::placeAt(label, {stepper->bounds().right() + GAP, stepper->bounds().center().y - label.height() / 2});
    }
    middleTick_->setY(noseToSteer_->bounds().bottom() + 5);

    diagram_->setPosition(diameter_->bounds().center().x, diameter_->bounds().bottom() + MARGIN);
    const double room = std::max(0.0, unitsNote_->y() - diagram_->y()); // short on a wide phone
    const TexturePtr& picture = diagram_->texture(); // lacking it, the image is a square that draws nothing
    sizeDiagram(std::min(0.25 * width, room * (picture ? picture->width() / picture->height() : 1)));
}

void TractorSetupScreen::sizeDiagram(double width) {
    diagram_->setWidth(width);
    diagram_->setScaleY(diagram_->scaleX());
}

void TractorSetupScreen::updateMeasurementLines() {
    topTick_->setY(middleTick_->y() - selectedTractor_.noseToSteer());
    bottomTick_->setY(middleTick_->y() + selectedTractor_.wheelBase());
    bar_->setY(topTick_->y());
    bar_->setHeight(bottomTick_->y() - topTick_->y());
    preview_->setY(preview_->y() - toInt(preview_->frontAxleCenterGlobal().y - middleTick_->y()));
}

} // namespace quillane::app
