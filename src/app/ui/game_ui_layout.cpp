// Makes the game screen's controls and places them.
#include "app/ui/game_ui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/game_session.h"
#include "app/theme/parking_theme.h"
#include "app/ui/controls/replay_progress_bar.h"
#include "app/ui/input/slider_controller.h"
#include "app/ui/panels/lot_settings_panel.h"
#include "app/ui/panels/truck_settings_panel.h"
#include "framework/text/floating_text.h"
#include "platform/display/engine.h"
#include "shared/theme/style_names.h"

namespace quillane::app {

using shared::StyleNames;

namespace {

constexpr double MARGIN = 12;
constexpr double PANEL_MARGIN = 40;
/// A panel is never drawn smaller than this for want of height, however low the stage.
constexpr double LEAST_PANEL_SCALE = 0.25;
constexpr double REPLAY_MARGIN = 9;
constexpr double PROGRESS_BAR_HEIGHT = 10;
constexpr double HEADER_BUTTON_WIDTH = byEdition(80, 100);
/// The least room at each side of a header button's label.
constexpr double HEADER_LABEL_ROOM = 4;
constexpr double RESET_SIDE = byEdition(75, 92);
/// No theme has a look of that name at present.
constexpr std::string_view HEADER_BUTTON_STYLE_NAME = "setup-button";
constexpr double MOBILE_SAVE_HEIGHT = 60;
constexpr double LARGEST_THUMB_SIDE = 99;
/// To the right of the largest thumb that the speed slider can have, or to the left of the steering slider's.
constexpr double BESIDE_SPEED_THUMB = 120;
/// Where the middles of the collision notice's lines stand, as shares of the stage's height.
constexpr double NOTICE_TITLE_SHARE = byEdition(0.28, 0.26);
constexpr double NOTICE_BODY_SHARE = 0.34;
/// The least distance between the middles of the lines at their full size: what the web edition's shares give.
constexpr double NOTICE_LINE_DISTANCE = 36;

/// On a long, low screen the sliders come up to Reset and the panels' labels, and would hide them and take their
/// touches.
constexpr bool isCrowdedBySliders(int stageHeight) {
    return IS_MOBILE && stageHeight - SliderController::REACH < MARGIN + MOBILE_SAVE_HEIGHT + MARGIN + RESET_SIDE;
}

} // namespace

template <class Button>
std::shared_ptr<Button> GameUI::addButton(std::string label, std::string_view styleName) {
    auto button = add<Button>(std::move(label));
    if (!styleName.empty()) button->setStyleName(styleName);
    button->setFocusEnabled(false); // the space bar and Enter belong to the driving controls
    return button;
}

std::shared_ptr<kit::ToggleButton> GameUI::addHeaderButton(std::string label, void (GameUI::*onPress)()) {
    auto button = addButton<kit::ToggleButton>(std::move(label), HEADER_BUTTON_STYLE_NAME);
    button->setWidth(HEADER_BUTTON_WIDTH);
    button->listen(Event::TRIGGERED, this, onPress);
    return button;
}

void GameUI::makeButtons() {
    btnInfo_ = addHeaderButton("Info", &GameUI::onPressInfo);
    btnTruck_ = addHeaderButton("Truck", &GameUI::onPressTruckSetup);
    btnLot_ = addHeaderButton("Lot", &GameUI::onPressLotSetup);
    // These two are selected while their panel is open, however it is closed.
    btnTruck_->setToggle(false);
    btnLot_->setToggle(false);

    btnReplays_ = addButton<kit::ToggleButton>("Replays", HEADER_BUTTON_STYLE_NAME);
    btnSaveReplay_ = addButton<kit::Button>("Save Replay");
    btnImportReplay_ = addButton<kit::Button>("Import Replay");
    btnExportReplay_ = addButton<kit::Button>("Export Replay");
    if constexpr (IS_MOBILE) {
        btnReplays_->validate(); // its style has a least width of its own
        btnReplays_->setMinWidth(HEADER_BUTTON_WIDTH);
        btnSaveReplay_->setHeight(MOBILE_SAVE_HEIGHT);
    }
    for (const auto& button : {btnSaveReplay_, btnImportReplay_, btnExportReplay_}) button->setVisible(false);

    btnReset_ = addButton<kit::ToggleButton>("Reset", StyleNames::STYLE_NAME_ROUND_BUTTON);
    btnReset_->setSize(RESET_SIDE, RESET_SIDE);
    btnReset_->listen(Event::TRIGGERED, this, &GameUI::onPressReset);
    btnReset_->setVisible(false);
}

void GameUI::makeReplayButtons() {
    btnRewindReplay_ = addButton<kit::Button>(
        "", byEdition(StyleNames::STYLE_NAME_REWIND_BUTTON, ParkingTheme::STYLE_NAME_REWIND_BUTTON));
    btnStopReplay_ =
        addButton<kit::Button>("", byEdition(StyleNames::STYLE_NAME_STOP_BUTTON, ParkingTheme::STYLE_NAME_STOP_BUTTON));
    btnPauseReplay_ = addButton<kit::ToggleButton>(
        "", byEdition(StyleNames::STYLE_NAME_PAUSE_PLAY_BUTTON, ParkingTheme::STYLE_NAME_PAUSE_PLAY_BUTTON));
    btnPauseReplay_->setToggle(false);
    btnRewindReplay_->listen(Event::TRIGGERED, this, &GameUI::onPressRewindReplay);
    btnStopReplay_->listen(Event::TRIGGERED, this, &GameUI::onPressStopReplay);
    btnPauseReplay_->listen(Event::TRIGGERED, this, &GameUI::onPressPauseReplay);

    lgReplayButtons_ = add<kit::LayoutGroup>(kit::HorizontalLayout{.gap = byEdition(0.0, 20.0)});
    lgReplayButtons_->addChild(btnRewindReplay_);
    lgReplayButtons_->addChild(btnStopReplay_);
    lgReplayButtons_->addChild(btnPauseReplay_);
    lgReplayButtons_->setScale(byEdition(0.5, 1.0));
    lgReplayButtons_->setVisible(false);
}

void GameUI::makeHeader() {
    header_ = add<kit::Header>(std::string(AppConstants::TITLE));
    header_->setRightItems({btnTruck_, btnLot_, btnInfo_});
    header_->setLeftItems({btnReplays_, btnImportReplay_});
}

void GameUI::makeSubtitle() {
    lblSubtitle_ = add<kit::Label>();
    lblSubtitle_->setStyleName(StyleNames::STYLE_NAME_RIGHT_HEADING);
    lblSubtitle_->setTouchable(false);
    lblSubtitle_->setWordWrap(true); // a custom tractor's name may be long
    lblSubtitle_->setPadding(kit::Insets::all(5));
    lblSubtitle_->setBackground(kit::Skin::solid(WHITE).withAlpha(0.4));
}

void GameUI::makePanels(VehicleCollection& vehicleCollection) {
    const auto adopt = [this](SettingsPanelBase& panel, void (GameUI::*close)()) {
        gameStateController_.addToggleable(panel);
        panel.setVisible(false);
        panel.listen(SettingsChangedEvent::CHANGED_TRACTOR_OR_SCENARIO, this, &GameUI::onChangeTractorOrScenario);
        panel.listen(Event::CLOSE, this, close);
        panel.listen(Event::RESIZE, this, &GameUI::placePanels);
    };
    truckSettingsPanel_ = add<TruckSettingsPanel>(vehicleCollection, gameSession_);
    adopt(*truckSettingsPanel_, &GameUI::closeTruckSettingsPanel);
    lotSettingsPanel_ = add<LotSettingsPanel>(gameSession_);
    adopt(*lotSettingsPanel_, &GameUI::closeLotSettingsPanel);
}

void GameUI::updateSize(int stageWidth, int stageHeight) {
    placeHeader(stageWidth);
    placeReplayControls(stageWidth);
    placeDrivingButtons(stageWidth, stageHeight);
    placePanels();
    placeCollisionNotice();
    gameSession_.updateSize(stageWidth, stageHeight);
}

/// In a narrow window the three buttons on the right give up some of their width, so that Replays keeps its own. Where
/// even their labels' own widths do not fit, all four are drawn smaller, and the title, which gets no room, not at all.
void GameUI::placeHeader(int stageWidth) {
    const std::shared_ptr<kit::ToggleButton> right[] = {btnTruck_, btnLot_, btnInfo_};
    // Each at its own size first, and then at the header's height.
    for (const auto& button : {btnReplays_, btnTruck_, btnLot_, btnInfo_}) {
        button->setScale(1);
        if constexpr (IS_WEB) button->setHeight(NOT_A_NUMBER);
    }
    btnReplays_->validate();
    const double replaysWidth = btnReplays_->width();
    // What each of the three needs to show its label whole, with a little room to spare at its sides.
    std::array<double, 3> needs{};
    for (std::size_t i = 0; i < needs.size(); ++i) {
        right[i]->setWidth(NOT_A_NUMBER);
        right[i]->validate();
        needs[i] = right[i]->width() - right[i]->look().padding.horizontal() + 2 * HEADER_LABEL_ROOM;
    }
    const double needed = needs[0] + needs[1] + needs[2];
    const double scale = std::min(1.0, stageWidth / (replaysWidth + needed));
    // In whole pixels as drawn, so that the header, which places them on whole pixels, does not lay one over the next.
    const double shared = std::floor(std::clamp((stageWidth - replaysWidth) / 3, 0.0, HEADER_BUTTON_WIDTH));
    const bool allFit = shared >= *std::max_element(needs.begin(), needs.end());
    const double spare = std::max(0.0, stageWidth - replaysWidth - needed) / 3;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        right[i]->setWidth(allFit ? shared : std::floor((needs[i] + spare) * scale) / scale);
    }

    header_->setWidth(stageWidth);
    header_->validate();
    const double height = header_->height();
    for (const auto& button : right) button->setHeight(height / scale);
    if (IS_MOBILE || scale < 1) btnReplays_->setHeight(height / scale);
    if (scale < 1) {
        for (const auto& button : {btnReplays_, btnTruck_, btnLot_, btnInfo_}) button->setScale(scale);
        header_->validate();
    }
}

void GameUI::placeReplayControls(int stageWidth) {
    kit::LayoutGroup& group = *lgReplayButtons_;
    group.validate();
    group.setPosition(stageWidth - group.width() - REPLAY_MARGIN, REPLAY_MARGIN);
    if (pbReplayProgress_) {
        pbReplayProgress_->setPosition(group.x(), group.y() + group.height());
        pbReplayProgress_->setSize(group.width(), PROGRESS_BAR_HEIGHT);
        pbReplayProgress_->validate();
    }
    updateSubtitlePosition(stageWidth);
}

void GameUI::updateSubtitlePosition(int stageWidth) {
    const Rect above = pbReplayProgress_ ? pbReplayProgress_->bounds() : header_->bounds();
    lblSubtitle_->setMaxWidth(stageWidth - 2 * MARGIN);
    lblSubtitle_->validate();
    lblSubtitle_->alignPivot(HAlign::RIGHT, VAlign::TOP);
    lblSubtitle_->setPosition(stageWidth - MARGIN, above.bottom() + MARGIN);
    // On a low stage the steering slider's thumb comes up beside the header, and the subtitle keeps to its left.
    if (IS_MOBILE && lblSubtitle_->bounds().bottom() >
                         SliderController::restingThumbTop(mainStage().stageHeight(), LARGEST_THUMB_SIDE)) {
        lblSubtitle_->setMaxWidth(stageWidth - MARGIN - BESIDE_SPEED_THUMB);
        lblSubtitle_->validate();
        lblSubtitle_->alignPivot(HAlign::RIGHT, VAlign::TOP);
        lblSubtitle_->setX(stageWidth - BESIDE_SPEED_THUMB);
    }
    if constexpr (IS_WEB) btnReset_->setY(lblSubtitle_->y() + lblSubtitle_->height() + MARGIN);
}

void GameUI::placeDrivingButtons(int stageWidth, int stageHeight) {
    btnSaveReplay_->setScale(1);
    btnSaveReplay_->validate();
    btnSaveReplay_->setScale(std::min(1.0, (stageWidth - 2 * MARGIN) / btnSaveReplay_->width())); // a narrow window
    btnExportReplay_->validate();
    btnSaveReplay_->setPosition(stageWidth - btnSaveReplay_->width() - MARGIN, MARGIN);
    const Rect save = btnSaveReplay_->bounds();
    btnExportReplay_->setPosition(save.x - btnExportReplay_->width() - MARGIN, save.y);

    btnReset_->setX(stageWidth - RESET_SIDE - MARGIN);
    if constexpr (IS_MOBILE) btnReset_->setY(save.bottom() + MARGIN);
    if (isCrowdedBySliders(stageHeight)) btnReset_->setPosition(save.x - RESET_SIDE - MARGIN, MARGIN);
}

/// Also whenever a panel has changed its size, as it does for a longer name. In a narrow window a panel moves to the
/// left, is drawn smaller where even that leaves it too little room, and goes below the subtitle rather than hide it.
/// In a low one it comes up closer to the header, and is drawn smaller to end above the lot's check boxes.
void GameUI::placePanels() {
    const double stageWidth = mainStage().stageWidth();
    const double foot = mainStage().stageHeight() - (gameSession_.scenario() ? gameSession_.layout().dockHeight() : 0);
    const double x = isCrowdedBySliders(mainStage().stageHeight()) ? BESIDE_SPEED_THUMB : PANEL_MARGIN;
    SettingsPanelBase* const panels[] = {truckSettingsPanel_.get(), lotSettingsPanel_.get()};
    for (SettingsPanelBase* panel : panels) {
        panel->validate();
        const Size size = panel->size();
        const double widthFit = std::min(1.0, (stageWidth - 2 * MARGIN) / size.width);
        const auto place = [&](double y) {
            panel->setScale(std::min(widthFit, std::max(LEAST_PANEL_SCALE, (foot - y) / size.height)));
            panel->setPosition(std::max(MARGIN, std::min(x, stageWidth - MARGIN - panel->width())), y);
        };
        const double top = header_->height() + PANEL_MARGIN;
        place((foot - top) / size.height < widthFit ? header_->height() + MARGIN : top);
        const Rect subtitle = lblSubtitle_->bounds();
        if (panel->bounds().intersects(subtitle)) place(subtitle.bottom() + MARGIN);
    }
}

/// In the upper middle of the stage, in lines no wider than the stage, and below any control that would stand over it.
/// Where a word would not fit a line, or the lines would reach the lot's check boxes, both are drawn smaller.
void GameUI::placeCollisionNotice() {
    if (!floatingText_ || !floatingText_->parent()) return;
    constexpr double LEAST_NOTICE_SCALE = 0.4, NOTICE_SCALE_STEP = 0.9;
    const double width = mainStage().stageWidth(), height = mainStage().stageHeight();
    const double foot = height - (gameSession_.scenario() ? gameSession_.layout().dockHeight() : 0) - MARGIN;
    const auto lines = {floatingText_, floatingText2_};
    for (double scale = 1;; scale *= NOTICE_SCALE_STEP) {
        for (const auto& line : lines) {
            line->setScale(scale);
            line->setMaxWidth((width - 2 * MARGIN) / scale);
        }
        const Rect notice = placeNoticeLines();
        const bool fits = notice.bottom() <= foot && std::none_of(lines.begin(), lines.end(),
                                                                  [](const auto& line) { return line->breaksAWord(); });
        if (fits || scale * NOTICE_SCALE_STEP < LEAST_NOTICE_SCALE) return;
    }
}

/// Where the notice stands once it has grown.
Rect GameUI::placeNoticeLines() {
    const double width = mainStage().stageWidth(), height = mainStage().stageHeight();
    floatingText_->setPosition(width / 2, height * NOTICE_TITLE_SHARE);
    floatingText2_->setPosition(width / 2, height * NOTICE_BODY_SHARE);
    const auto lines = {floatingText_, floatingText2_};
    const auto grownNotice = [&lines] {
        Extent notice;
        for (const auto& line : lines) notice.include(line->grownBounds(), {});
        return notice.rect();
    };
    // On a low stage the shares bring the lines closer than their size allows.
    floatingText2_->setY(
        std::max(floatingText2_->y(), floatingText_->y() + NOTICE_LINE_DISTANCE * floatingText_->scaleY()));

    const DisplayObject* controls[] = {btnSaveReplay_.get(), btnReset_.get(), lblSubtitle_.get(),
                                       lgReplayButtons_.get(), pbReplayProgress_.get()};
    std::vector<Rect> inTheWay;
    for (const DisplayObject* control : controls) {
        if (control && control->visible()) inTheWay.push_back(control->bounds());
    }
    // Each in turn from the top, so that a control that the notice has gone below cannot stand over it again.
    std::sort(inTheWay.begin(), inTheWay.end(), [](const Rect& a, const Rect& b) { return a.bottom() < b.bottom(); });
    for (const Rect& control : inTheWay) {
        const Rect notice = grownNotice();
        if (!notice.intersects(control)) continue;
        const double down = control.bottom() + MARGIN - notice.y;
        for (const auto& line : lines) line->setY(line->y() + down);
    }
    return grownNotice();
}

} // namespace quillane::app
