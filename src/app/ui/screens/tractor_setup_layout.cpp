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
constexpr double COLUMN_WIDTH = 250; // of the web edition's presets
constexpr double CLEARANCE = 10;
/// From the edges of a stage on which the controls stand one under another, or below the content of a low one.
constexpr double MARGIN = 20;
/// The list's height where the web edition's controls stand one under another: five rows and a little.
constexpr double STACKED_LIST_HEIGHT = 224;
/// The rows that the mobile edition's list keeps in sight on a low stage, in heights of a stepper.
constexpr double LEAST_LIST_ROWS = 3;
/// Of the diagram's width on a phone's stage: it is drawn no smaller than this where the stage is low.
constexpr double LEAST_DIAGRAM_SHARE = 0.6;

/// Its picture's own size, or a square's where the atlas lacks the picture and the image draws nothing.
Size pictureSize(const Image& image) {
    const TexturePtr& picture = image.texture();
    return picture ? Size{picture->width(), picture->height()} : Size{1, 1};
}

void centerOn(kit::Control& control, double x, double top) {
    control.validate();
    kit::placeAt(control, {x - control.width() / 2, top});
}

} // namespace

void TractorSetupScreen::makeControls() {
    header_ = add<kit::Header>("Tractor Setup");
    btnBack_ = std::make_shared<kit::Button>("Back");
    header_->setLeftItems({btnBack_});
    body_ = add<kit::ScrollContainer>();

    name_ = addToBody<kit::TextInput>();
    name_->setMaxChars(AppConstants::MAX_TRACTOR_NAME_LENGTH);
    name_->setCharacterFilter(byEdition("a-zA-Z0-9 .\\-", "a-zA-Z0-9 .\\-_[],<>()'\""));
    list_ =
        addToBody<kit::ListOf<TractorProperties>>([](const TractorProperties& tractor) { return tractor.toString(); });
    list_->setItemRenderer<PresetListItemRenderer>();
    btnNew_ = addToBody<kit::Button>("New");
    btnDelete_ = addToBody<kit::Button>("Delete");

    diagram_ = addToBody<Image>(framework::AssetLoader::assets().getTexture("TurningDiameter"));
    noseToSteer_ = addStepper(AppConstants::MIN_NOSE_TO_STEER, AppConstants::MAX_NOSE_TO_STEER);
    wheelBase_ = addStepper(AppConstants::MIN_WHEELBASE, AppConstants::MAX_WHEELBASE);
    diameter_ = addStepper(AppConstants::MIN_TURNING_DIAMETER, AppConstants::MAX_TURNING_DIAMETER);

    bar_ = addToBody<Quad>(LINE_THICKNESS, 300, BLACK);
    for (auto* tick : {&topTick_, &middleTick_, &bottomTick_}) {
        *tick = addToBody<Quad>(TICK_LENGTH, LINE_THICKNESS, BLACK);
    }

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
    auto label = addToBody<kit::Label>(std::move(text));
    if (!styleName.empty()) label->addStyleName(styleName);
    return label;
}

std::shared_ptr<NumericStepper> TractorSetupScreen::addStepper(double min, double max) {
    auto stepper = addToBody<NumericStepper>();
    stepper->setMax(max);
    stepper->setMin(min);
    return stepper;
}

/// The body below the header holds the rest, laid out in its own frame. Where that does not fit the stage, as on a
/// narrow web stage or a low mobile one, the body scrolls.
void TractorSetupScreen::updateSize(int stageWidth, int stageHeight) {
    if (!preview_) return;
    header_->setWidth(stageWidth);
    header_->validate();
    btnBack_->setHeight(header_->height());
    for (NumericStepper* stepper : steppers()) stepper->validate();
    body_->setPosition(0, header_->height());
    body_->setScale(1);
    body_->setSize(stageWidth, std::max(0.0, stageHeight - header_->height()));

    IS_WEB ? layOutForWeb(stageWidth, stageHeight) : layOutForMobile(stageWidth, stageHeight);
    updateMeasurementLines();
    body_->invalidate();
    body_->validate();
}

void TractorSetupScreen::placeMeasurementLine() {
    bar_->setX(preview_->x() + 0.7 * preview_->width());
    for (const auto& tick : {topTick_, middleTick_, bottomTick_}) tick->setX(bar_->x() - TICK_LENGTH / 2);
}

void TractorSetupScreen::layOutForWeb(double width, double height) {
    constexpr double BUTTON_WIDTH = 120, ROW_PITCH = 34;
    const double up = header_->height(); // from the stage's frame to the body's
    unitsNote_->setWidth(COLUMN_WIDTH);
    centerOn(*unitsNote_, width / 2, 10);

    // On a narrow stage the column and the diagram move outward, clear of the preview and its steppers.
    preview_->setPosition(0.4 * width, height / 2 - up);
    const double left = std::round(std::clamp(preview_->bounds().x - CLEARANCE - COLUMN_WIDTH, 0.0, 0.05 * width));
    const double top = 0.18 * height - up;
    centerOn(*presetsHeading_, left + COLUMN_WIDTH / 2, top);
    name_->setSize(COLUMN_WIDTH, 35);
    name_->setPosition(left, top + ROW_PITCH);
    list_->setPosition(left, name_->y() + ROW_PITCH);
    list_->setSize(COLUMN_WIDTH, height - (list_->y() + up) - 200);
    const double listBottom = list_->bounds().bottom();
    presetsNote_->setPosition(left, listBottom + 5);
    for (const auto& button : {btnNew_, btnDelete_}) button->setWidth(BUTTON_WIDTH);
    btnNew_->setPosition(left, listBottom + 32);
    btnDelete_->setPosition(left + COLUMN_WIDTH - BUTTON_WIDTH, btnNew_->y());

    middleTick_->setY(0.307 * height - up);
    placeMeasurementLine();
    const double stepperX = preview_->bounds().right() + 40;
    kit::placeAt(*noseToSteer_, {stepperX, 150 - up});
    kit::placeAt(*wheelBase_, {stepperX, height / 2 - 0.05 * preview_->height() - up});

    // On a wide, low window the diagram would run past the foot, and takes no more than the height below it.
    diameterHeading_->validate();
    const double diagramTop = 0.3 * height - up;
    const double room = body_->height() - MARGIN - diagramTop;
    const Size picture = pictureSize(*diagram_);
    sizeDiagram(std::min(0.3 * width, room * picture.width / picture.height));
    const double middle = std::max(0.73 * width + diameterHeading_->width() / 2,
                                   wheelBase_->bounds().right() + CLEARANCE + diagram_->width() / 2);
    centerOn(*diameterHeading_, middle, top);
    diagram_->setPosition(middle - diagram_->width() / 2, diagramTop);
    centerOn(*diameter_, middle, diagram_->y() + 0.42 * diagram_->height());

    if (diagram_->bounds().right() > width) stackForWeb(width, height);
}

/// One part under another, in the middle of the body, on a stage too narrow for them side by side; and the body drawn
/// smaller where it is too narrow even for the preview and its steppers.
void TractorSetupScreen::stackForWeb(double stageWidth, double stageHeight) {
    constexpr double BUTTON_WIDTH = 120, ROW_PITCH = 34, GAP = 20;
    const double besidePreview = noseToSteer_->width() + 40;
    const double needed = std::max(COLUMN_WIDTH, preview_->width() + besidePreview) + 2 * MARGIN;
    body_->setScale(std::min(1.0, stageWidth / needed));
    body_->setSize(stageWidth, std::max(0.0, stageHeight - header_->height()));
    const double width = stageWidth / body_->scaleX();
    const double columnWidth = std::min(COLUMN_WIDTH, width - 2 * MARGIN), middle = width / 2;
    const double left = middle - columnWidth / 2;
    unitsNote_->setWidth(columnWidth);
    centerOn(*unitsNote_, middle, 10);

    centerOn(*presetsHeading_, middle, unitsNote_->bounds().bottom() + GAP);
    name_->setSize(columnWidth, 35);
    name_->setPosition(left, presetsHeading_->y() + ROW_PITCH);
    list_->setPosition(left, name_->y() + ROW_PITCH);
    list_->setSize(columnWidth, STACKED_LIST_HEIGHT);
    const double listBottom = list_->bounds().bottom();
    presetsNote_->setPosition(left, listBottom + 5);
    for (const auto& button : {btnNew_, btnDelete_}) button->setWidth(std::min(BUTTON_WIDTH, (columnWidth - 10) / 2));
    btnNew_->setPosition(left, listBottom + 32);
    btnDelete_->setPosition(left + columnWidth - btnDelete_->width(), btnNew_->y());

    // The preview with its steppers beside it, with room for the longest tractor, and the diagram below them.
    preview_->setX(middle - besidePreview / 2);
    middleTick_->setY(btnNew_->bounds().bottom() + GAP + AppConstants::MAX_NOSE_TO_STEER * PREVIEW_UNIT_SCALE);
    placeMeasurementLine();
    const double stepperX = preview_->bounds().right() + 40;
    kit::placeAt(*noseToSteer_, {stepperX, middleTick_->y() - noseToSteer_->height()});
    kit::placeAt(*wheelBase_, {stepperX, middleTick_->y() + 0.5 * AppConstants::MIN_WHEELBASE * PREVIEW_UNIT_SCALE});
    const double previewBottom = middleTick_->y() + AppConstants::MAX_WHEELBASE * PREVIEW_UNIT_SCALE + GAP;

    centerOn(*diameterHeading_, middle, previewBottom + GAP);
    sizeDiagram(std::min(columnWidth, pictureSize(*diagram_).width));
    diagram_->setPosition(middle - diagram_->width() / 2, diameterHeading_->bounds().bottom() + 10);
    centerOn(*diameter_, middle, diagram_->y() + 0.42 * diagram_->height());
}

void TractorSetupScreen::layOutForMobile(double width, double height) {
    constexpr double GAP = 10;
    btnBack_->setWidth(100);

    const double columnWidth = 0.4 * width, rowHeight = noseToSteer_->height(), top = MARGIN;
    name_->setSize(columnWidth, rowHeight);
    name_->setPosition(MARGIN, top);
    // A low stage keeps a few rows in sight, and the body scrolls to the rest.
    const double listHeight = std::trunc(height - header_->height() - 2 * (rowHeight + MARGIN + GAP));
    list_->setSize(columnWidth, std::max(LEAST_LIST_ROWS * rowHeight, listHeight));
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
    placeMeasurementLine();

    // The note in the body's bottom right corner, or below the diagram where a low stage leaves no room beside it.
    unitsNote_->validate();
    diagram_->setPosition(diameter_->bounds().center().x, diameter_->bounds().bottom() + MARGIN);
    const double foot = body_->height() - MARGIN - unitsNote_->height();
    const double room = std::max(0.0, foot - diagram_->y()); // short on a wide phone
    const double least = LEAST_DIAGRAM_SHARE * 0.25 * width;
    const Size picture = pictureSize(*diagram_);
    const double aspect = picture.width / picture.height;
    sizeDiagram(std::max(least, std::min(0.25 * width, room * aspect)));
    const double noteTop = std::max(foot, diagram_->bounds().bottom());
    unitsNote_->setPosition(width - MARGIN - unitsNote_->width(), noteTop);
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
    const double steerAxle = preview_->parent()->globalToLocal(preview_->frontAxleCenterGlobal()).y;
    preview_->setY(preview_->y() - toInt(steerAxle - middleTick_->y()));
}

} // namespace quillane::app
