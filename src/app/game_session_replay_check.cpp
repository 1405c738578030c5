// What the driving scene asks of a record before it plays it. Records come from other people's files. The limits lie
// far beyond anything that the program writes, and far within what the layout and the motion can compute with.
#include <algorithm>
#include <tuple>

#include "app/game_session.h"
#include "app/scenarios/scenarios.h"
#include "app/vehicle/dimension_check.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::app {

namespace {

constexpr double MAX_MAGNITUDE = 1e6; // of a driving property or an entry's value
constexpr double MAX_START_X = std::numeric_limits<int>::max();

void require(bool condition, std::string_view what) {
    if (!condition) throw FormatError(concat("Error: The replay has no usable ", what));
}

/// False of NaN.
bool isBetween(double value, double min, double max) {
    return value >= min && value <= max;
}

bool isUsable(const VehicleProperties& vehicle) {
    const auto limits = {vehicle.maxSpeed(), vehicle.acceleration, vehicle.steeringIncrement, vehicle.maxSteeringAngle};
    return std::all_of(limits.begin(), limits.end(), [](double limit) { return isBetween(limit, 0, MAX_MAGNITUDE); });
}

/// Without its parked trailers the lot would be played with the scenario's own, which need not be the drive's.
bool isUsable(const LotSettingsData& lot) {
    return lot.scenarioName && Scenarios::getScenario(*lot.scenarioName) &&
           areLengths({1.0 * lot.farWallDistance, lot.parkingSpaceWidth}) && lot.selectedObstacleTrailers;
}

bool hasUsableStart(const SerializableRecording& record) {
    if (std::isnan(record.graphicsScale) && std::isnan(record.tractorX)) return true;
    return isBetween(record.graphicsScale, GameSessionLayout::MIN_SCALE, GameSessionLayout::MAX_SCALE) &&
           isBetween(record.tractorX, -MAX_START_X, MAX_START_X);
}

/// Older records have none of the three members; a record that has them holds all three, each a number of pixels that a
/// stage could have (the reader has refused fractions already). Whether they tell the drive's stage is
/// `recordedStage`'s matter.
bool hasUsableStage(const SerializableRecording& record) {
    const auto [width, height, dock] = std::tuple(record.stageWidth, record.stageHeight, record.dockHeight);
    if (!width && !height && !dock) return true;
    if (!width || !height || !dock) return false;
    // A dock of no depth is a stage that left no room for check boxes.
    return GameSessionLayout::isStageLength(*width) && GameSessionLayout::isStageLength(*height) && *dock >= 0;
}

bool hasUsableLog(const SerializableRecording& record) {
    if (!record.hasWholeLog()) return false;
    int lastFrame = 0;
    for (std::size_t i = 0; i < record.actions->size(); ++i) {
        // Under a negative top speed a vehicle could not even be stopped.
        const double min = (*record.actions)[i] == RecordableVehicleAction::MAX_SPEED ? 0 : -MAX_MAGNITUDE;
        const int frame = (*record.frameTimes)[i];
        if (frame < lastFrame || !isBetween((*record.values)[i], min, MAX_MAGNITUDE)) return false;
        lastFrame = frame;
    }
    return true;
}

} // namespace

/// An earlier build wrote the stage as it was when the drive was saved, and the start as it was when the drive began.
/// After a resize in between, the width from which the layout would have put the tractor where the record starts it is
/// not the recorded one: that stage is not the drive's, and the record plays as one without a stage. That build also
/// wrote a dock as deep as the stage, or deeper, on a very flat one; it plays as deep as a dock can be, up to the
/// stage's top pixel, which is what this build writes there.
std::optional<GameSession::DriveStage> GameSession::recordedStage(const SerializableRecording& recording) {
    const auto [width, height, dock] = std::tuple(recording.stageWidth, recording.stageHeight, recording.dockHeight);
    if (!width || !height || !dock) return std::nullopt;
    const std::optional<double> startWidth = startStageWidth(recording);
    if (startWidth && *startWidth != *width) return std::nullopt;
    return DriveStage{.width = *width, .height = *height, .dockHeight = std::min(*dock, *height - 1)};
}

/// The layout put the tractor at the stage's width less its reach. Adding the reach back gives that width, but for a
/// rounding that the nearest whole pixel takes away.
std::optional<double> GameSession::startStageWidth(const SerializableRecording& recording) {
    if (std::isnan(recording.tractorX)) return std::nullopt;
    TractorProperties tractor = *recording.tractorProperties;
    TrailerProperties trailer = *recording.trailerProperties;
    tractor.unitScale = trailer.unitScale = GameSessionLayout::UNIT_SCALE;
    return std::round(recording.tractorX + recording.graphicsScale * GameSessionLayout::startReach(tractor, trailer));
}

void GameSession::checkReplay(const SerializableRecording& recording) {
    require(recording.tractorProperties && isUsable(*recording.tractorProperties), "tractor");
    require(recording.trailerProperties && isUsable(*recording.trailerProperties), "trailer");
    require(recording.vehicleProperties && isUsable(*recording.vehicleProperties), "driving properties");
    require(recording.lotSettings && isUsable(*recording.lotSettings), "lot");
    require(hasUsableStart(recording), "scale and start position");
    require(hasUsableStage(recording), "stage");
    require(hasUsableLog(recording), "log");
}

} // namespace quillane::app
