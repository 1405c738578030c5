// The driving scene's part in replays: making a record, and playing one.
#include "app/game_session.h"

#include "app/scenarios/scenarios.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

void takeOver(VehicleProperties& live, const VehicleProperties& values) {
    live = values;
    live.setMaxSpeed(values.maxSpeed()); // assigning alone tells no listener
}

} // namespace

std::string_view toString(ReplayState state) {
    constexpr std::array<std::string_view, 4> NAMES{"none", "playing", "paused", "finished"};
    return NAMES[static_cast<std::size_t>(state)];
}

LotSettingsData GameSession::lotSettings() const {
    return {.scenarioName = scenario()->name(),
            .farWallDistance = toInt(farWallDistance()),
            .parkingSpaceWidth = parkingSpaceWidth(),
            .selectedObstacleTrailers = obstacleTrailerBooleanArray()};
}

SerializableRecording GameSession::buildSerializableRecording(const VehicleRecording& recording) const {
    SerializableRecording record = recording.serialize();
    record.tractorProperties = tractorProps_.clone();
    record.trailerProperties = trailerProps_.clone();
    // During a drive the lot keeps the stage and scale that it began with, whatever the window has become.
    record.graphicsScale = graphicsScale();
    record.tractorX = tractorStartX();
    record.stageWidth = layout_.stageWidth();
    record.stageHeight = layout_.stageHeight();
    record.dockHeight = layout_.dockHeight();
    record.lotSettings = lotSettings();
    return record;
}

/// A record without a stage of its own, or with one that its start belies, tells the width only through the start
/// position, and nothing of the height and the dock: those are the present window's and the edition's.
GameSession::DriveStage GameSession::replayStage(const SerializableRecording& recording) const {
    if (const std::optional<DriveStage> stage = recordedStage(recording)) return *stage;
    const std::optional<double> width = startStageWidth(recording);
    return {.width = width && GameSessionLayout::isStageLength(*width) ? toInt(*width) : layout_.stageWidth(),
            .height = layout_.stageHeight(),
            .dockHeight = std::nullopt};
}

void GameSession::loadReplay(const SerializableRecording& recording) {
    checkReplay(recording);
    if (state_ != GameState::SETUP || !tractor_ || !row_) {
        throw IllegalOperationError("Error: A replay can only be loaded while a lot is being set up");
    }
    recordingPlayer_ = std::make_shared<RecordingPlayer>(VehicleRecording::parseRecording(recording), *tractor_);
    recordingPlayer_->listen(Event::COMPLETE, this, &GameSession::onRecordingPlaybackFinished);
    replay_ = {.setAside = {tractorProps_, trailerProps_, *vehicleProps_, scenario(), lotSettings()},
               .vehicle = *recording.vehicleProperties,
               .tractorX = recording.tractorX};

    // The log knows nothing of the lot, so the drive's stage has to be laid out again: on any other, a wall or a
    // parked trailer could stand elsewhere, and change where the rig hits.
    const DriveStage stage = replayStage(recording);
    layout_.holdSize(stage.width, stage.height, stage.dockHeight);
    const LotSettingsData& lot = *recording.lotSettings;
    applySetUp({*recording.tractorProperties, *recording.trailerProperties, *recording.vehicleProperties,
                Scenarios::getScenario(*lot.scenarioName), lot});
    if (!std::isnan(recording.graphicsScale)) layout_.forceScale(recording.graphicsScale);
    row_->setShowCheckboxes(false);
    // They were beyond the drive's stage, and so neither seen nor tested.
    for (const auto& parked : row_->obstacleTrailers()) parked->setVisible(parked->x() <= layout_.stageWidth());
    fitToWindow();

    playFromStart();
    dispatch(RecordingEvent(RecordingEvent::PLAYBACK_STARTED));
}

void GameSession::applySetUp(const SetUp& setUp) {
    loadVehicle(setUp.tractor.clone(), setUp.trailer.clone());
    takeOver(*vehicleProps_, setUp.vehicle);
    setScenario(*setUp.scenario);
    setParkingSpaceWidth(setUp.lot.parkingSpaceWidth);
    setFarWallDistance(setUp.lot.farWallDistance);
    if (setUp.lot.selectedObstacleTrailers) row_->setBooleanArray(*setUp.lot.selectedObstacleTrailers);
}

/// Begins with the same reset as a drive, so that both start from the very same numbers.
void GameSession::playFromStart() {
    reset();
    takeOver(*vehicleProps_, replay_->vehicle);
    if (!std::isnan(replay_->tractorX)) {
        tractor_->setX(replay_->tractorX);
        trailer_->alignToTractor();
        trailer_->reset();
    }
    replay_->isFinished = false;
    recordingPlayer_->reset();
    recordingPlayer_->play();
}

void GameSession::onRecordingPlaybackFinished() {
    replay_->isFinished = true;
    dispatch(RecordingEvent(RecordingEvent::PLAYBACK_FINISHED));
}

void GameSession::restartReplay() {
    if (!replay_) return;
    playFromStart();
    dispatch(RecordingEvent(RecordingEvent::PLAYBACK_REWOUND));
}

void GameSession::pauseReplay() {
    if (replayState() == ReplayState::PLAYING) recordingPlayer_->stop();
}

void GameSession::resumeReplay() {
    if (replayState() != ReplayState::PAUSED) return;
    recordingPlayer_->play();
    // On another stage than the drive's, the rig may have hit something before the end of the log.
    if (contact()) tractor_->disableEvents();
}

void GameSession::quitReplay() {
    if (!replay_) return;
    recordingPlayer_->stop();
    layout_.releaseSize();
    applySetUp(replay_->setAside);
    replay_.reset();
    reset();
    fitToWindow();
    if constexpr (IS_MOBILE) recordingPlayer_.reset();
    dispatch(RecordingEvent(RecordingEvent::CLOSED_RECORDING));
}

ReplayState GameSession::replayState() const {
    if (!replay_) return ReplayState::NONE;
    if (replay_->isFinished) return ReplayState::FINISHED;
    return recordingPlayer_->isPlaying() ? ReplayState::PLAYING : ReplayState::PAUSED;
}

const RecordingPlayer& GameSession::player() const {
    if (!recordingPlayer_) throw Error("Error: No recording active!");
    return *recordingPlayer_;
}

} // namespace quillane::app
