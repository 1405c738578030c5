/*
 * Turns the lot, tractor and trailer of a stored replay into lines of HTML and shows them on an
 * info page. A flag kept outside the object tells other code whether such a page is open: the
 * constructor sets it and destroy clears it.
 */
#include "app/ui/screens/recording_info_screen.h"

#include <algorithm>

#include "app/recording/replay_names.h"
#include "framework/edition.h"
#include "platform/display/engine.h"
#include "platform/display/html_text.h"

namespace quillane::app {

namespace {

// One flag and not a count, so it can speak for only one page at a time. It is false until the
// first page opens.
struct OpenFlag {
    bool isSet = false;
};

// Only the value is escaped, since names are typed by users. The label goes in as it stands and
// must be fixed text.
std::string line(std::string_view label, std::string_view value) {
    return concat("<b>", label, "</b> ", escapeHtml(value), " <br>");
}

std::string feet(std::string_view label, double length) {
    return line(label, concat(length, " feet"));
}

std::string describe(const SaveData& row) {
    const SerializableRecording& recording = *row.recording();
    // A replay that lacks a part is described with that part's default values.
    const LotSettingsData lot = recording.lotSettings.value_or(LotSettingsData());
    const TractorProperties tractor = recording.tractorProperties.value_or(TractorProperties()).clone();
    const TrailerProperties trailer = recording.trailerProperties.value_or(TrailerProperties()).clone();
    const double maxSpeed = recording.vehicleProperties.value_or(VehicleProperties()).maxSpeed();
    const std::string name = row.toString();

    // Cuts the slot's number at the first dot, so "3.Dock 1.5" gives "Dock 1.5". Without a dot,
    // npos + 1 wraps to 0 and the whole text stays.
    std::string html = line("Name:", name.substr(name.find('.') + 1));
    html += "<br>" + line("Lot name:", shownName(lot.scenarioName));
    html += "\t" + feet("Parking space width:", lot.parkingSpaceWidth);
    html += "\t" + feet("Maneuvering space:", lot.farWallDistance);
    html += "<br>" + line("Tractor name:", shownName(tractor.name));
    html += "\t" + feet("Nose-to-Steer:", tractor.noseToSteer());
    html += "\t" + feet("Wheelbase:", tractor.wheelBase());
    html += "\t" + line("Max Speed:", formatNumber(maxSpeed));
    html += "\t" + feet("Turning Diameter:", tractor.minimumTurningDiameter());
    html += "<br>" + feet("Trailer KCRA:", trailer.currentKCRA()) + "<br>";
    return html; // with an empty line at its end, which parts it from Ok
}

/// Of the stage as it is when the screen opens, which it does not follow: a narrow stage gives the page more of its
/// width, up to all but a margin.
double widthShare() {
    constexpr double SHARE = 0.42, LEAST_WIDTH = 320, MARGIN = 12;
    const double stageWidth = mainStage().stageWidth();
    // A stage 1000 wide gives 0.42, one of 500 gives 320 / 500 = 0.64, and one of 300 gives 276 /
    // 300 = 0.92.
    return std::max(SHARE, std::min(LEAST_WIDTH, stageWidth - 2 * MARGIN) / stageWidth);
}

} // namespace

RecordingInfoScreen::RecordingInfoScreen(SaveData saveData, std::string title, bool web)
    : InfoScreenBase({.title = std::move(title),
                      .web = web,
                      .stageWidthPercentageWeb = widthShare(),
                      .stageHeightPercentageWeb = 0.83,
                      .shrinksBody = true}),
      saveData_(std::move(saveData)) {
    // Must wait until saveData_ is set, because fillBody reads it.
    initText();
    perRun<OpenFlag>().isSet = true;
}

bool RecordingInfoScreen::isOpen() {
    return perRun<OpenFlag>().isSet;
}

void RecordingInfoScreen::fillBody() {
    lblBody_->setText(describe(saveData_));
    hideLink();
    if constexpr (IS_MOBILE) scrollContainer_->setVerticalScrollPolicy(kit::ScrollPolicy::OFF);
}

void RecordingInfoScreen::onPressOk() {
    // Destroying at once would clear the flag while the closing click is still being handled, and
    // isOpen would answer false too early.
    animationClock().delayCall(this, 0.03, [this] { destroy(); });
}

void RecordingInfoScreen::destroy() {
    perRun<OpenFlag>().isSet = false;
    // Two presses within the delay can each bring a call here; only the first reaches the base.
    if (!std::exchange(isDestroyed_, true)) InfoScreenBase::destroy();
}

} // namespace quillane::app
