// The driving scene: the lot and the rig. It tests for collisions in every frame, records every drive and plays
// replays. It must be on the stage before it is given a rig or a lot.
//
// The lot is laid out on a stage of the window's size. A drive and a replay keep the stage that they began on, so that
// a resize changes nothing of them: the scene is then scaled alike in both directions to show that stage whole in the
// window, centred, and the window beyond it shows the shading that lies beyond the walls. So the scene's own
// coordinates, in which the rig moves and is tested, are always those of the lot.
//
// It sends CollisionEvent::HIT_OBSTACLE, which bubbles, and the RecordingEvent types.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/events/collision_event.h"
#include "app/game_session_layout.h"
#include "app/interfaces/i_toggleable_game_state.h"
#include "app/recording/recording_event.h"
#include "app/recording/recording_player.h"
#include "app/vehicle_collection.h"

namespace quillane::app {

class ArrowKeyDiagram;

enum class ReplayState { NONE, PLAYING, PAUSED, FINISHED };

/// "none", "playing", "paused" or "finished".
std::string_view toString(ReplayState state);

class GameSession final : public Sprite, public framework::IEventToggle, public IToggleableGameState {
public:
    explicit GameSession(VehicleCollection& vehicleCollection);

    /// Switch the collision test and the tractor's motion.
    void enableEvents() override;
    void disableEvents() override;

    /// Lays the lot out on the stage, or during a drive or a replay fits the scene to it.
    void updateSize(int stageWidth, int stageHeight);

    /// Either state resets the rig; DRIVING starts a new recording and keeps the lot's stage until the drive ends.
    /// Without the rig or a lot it changes nothing and throws an IllegalOperationError.
    GameState state() const { return state_; }
    void setState(GameState state) override;

    // The rig

    /// Takes copies of the records, builds the rig the first time, and resets it. From then on the scene also loads
    /// whichever vehicle is selected in the collection.
    void loadVehicle(const TractorProperties& tractorProperties, const TrailerProperties& trailerProperties);
    /// Puts the rig back at its start, at rest, and enables the scene.
    void reset();
    /// Makes the rig and its steering limit follow the two records.
    void refreshProperties();

    /// These exist from the first `loadVehicle` on, and are never replaced.
    Tractor& tractor() const { return *tractor_; }
    Trailer& trailer() const { return *trailer_; }
    VehicleProperties& vehicleProperties() const { return *vehicleProps_; }

    /// In drawing units, ten to the foot. After a change in place, call `refreshProperties`.
    TractorProperties& tractorProperties() { return tractorProps_; }
    TrailerProperties& trailerProperties() { return trailerProps_; }

    /// The full speed at the present scale, in pixels a frame, of which the top speed is a share.
    double maxSpeed() const;
    /// The top speed as a step of the full speed, 1 to 9; the stored one until it is set. The rig takes it at once, and
    /// again at the start of every drive at the scale of its lot, so that a step is one speed in feet on every lot.
    void setTopSpeed(int step);
    /// Where the collision marker is, while it shows.
    std::optional<Point> contact() const;

    // The lot. It is complete once its scenario, its space width and its far wall have been set, in that order.

    /// Null until it is set.
    const IParkingScenario* scenario() const { return layout_.scenario(); }
    void setScenario(const IParkingScenario& scenario);
    /// In feet.
    double parkingSpaceWidth() const { return row_->spaceWidth(); }
    void setParkingSpaceWidth(double feet) { row_->setSpaceWidth(feet); }
    double farWallDistance() const { return layout_.farWallDistance(); }
    void setFarWallDistance(double feet) { layout_.setFarWallDistance(feet); }

    /// The game screen borrows it while the lot's settings are open.
    const std::shared_ptr<ObstacleWall>& topWall() const { return layout_.topWall(); }
    /// For each space of the row, whether a trailer is parked in it.
    std::vector<bool> obstacleTrailerBooleanArray() const { return row_->booleanArray(); }
    const GameSessionLayout& layout() const { return layout_; }

    /// Stage pixels in a drawing unit.
    double graphicsScale() const { return layout_.graphicsScale(); }
    double tractorStartX() const { return layout_.tractorStartX(); }

    // Recording

    void stopRecording();
    /// Null before the first drive, and good until the next.
    const VehicleRecording* getLastRecording() const { return tractor_ ? tractor_->recording() : nullptr; }
    /// The record of a drive in the present rig and lot: all of it but the name.
    SerializableRecording buildSerializableRecording(const VehicleRecording& recording) const;

    // Replays

    /// Throws a FormatError unless the record is whole, names a known lot and holds numbers that can be played.
    static void checkReplay(const SerializableRecording& recording);

    /// Sets the present rig and lot aside and plays the record in its own. Before anything changes it throws what
    /// `checkReplay` does, or an IllegalOperationError during a drive or without a rig and a lot.
    void loadReplay(const SerializableRecording& recording);
    /// These do nothing without a replay; pausing needs one that plays, and resuming one that is paused.
    void restartReplay();
    void pauseReplay();
    void resumeReplay();
    /// Brings back what was set aside.
    void quitReplay();

    ReplayState replayState() const;
    /// Both throw an Error before the first replay and, in the mobile edition, after one has been closed.
    int replayFramesTotal() const { return player().length(); }
    int replayFramesLeft() const { return player().framesLeft(); }

private:
    /// What a replay swaps.
    struct SetUp {
        TractorProperties tractor;
        TrailerProperties trailer;
        VehicleProperties vehicle;
        const IParkingScenario* scenario;
        LotSettingsData lot;
    };

    struct Replay {
        SetUp setAside;
        VehicleProperties vehicle;
        double tractorX; // NaN leaves it to the layout
        bool isFinished = false;
    };

    void onAddedToStage();
    void onVehicleSelected(const VehicleSelectedEvent& event);
    void buildRig();
    /// Pixels a frame at the present scale.
    double speedOfStep(int step) const;
    /// In the order in which they are tested: the cab's, the drive tyres' and the trailer's.
    std::array<framework::AdvancedCollisionBounds*, 3> rigOutlines() const;

    void onFrame();
    std::optional<Point> checkForCollisions();
    std::optional<Point> checkCollision(ICollider& obstacle) const;
    void stopAtDock();
    void collisionOccured(Point contact);

    LotSettingsData lotSettings() const;
    /// The width of the stage from whose right edge the layout put the tractor where the record starts it, to the
    /// nearest pixel; nothing for a record that leaves the start to the layout.
    static std::optional<double> startStageWidth(const SerializableRecording& recording);
    /// What a replay's lot is laid out on: a width and a height, and a dock of that depth or else the edition's own.
    struct DriveStage {
        int width, height;
        std::optional<int> dockHeight;
    };
    /// The stage of the drive, where the record tells it and its start bears it out.
    static std::optional<DriveStage> recordedStage(const SerializableRecording& recording);
    DriveStage replayStage(const SerializableRecording& recording) const;
    void fitToWindow();
    void endDrive();
    void paint(const Painter& painter) const override;
    void applySetUp(const SetUp& setUp);
    void playFromStart();
    void onRecordingPlaybackFinished();
    const RecordingPlayer& player() const;

    VehicleCollection& vehicleCollection_;
    std::shared_ptr<ArrowKeyDiagram> arrowKeyDiagram_;
    GameSessionLayout layout_;
    std::unique_ptr<ObstacleTrailerCollection> row_;
    std::shared_ptr<Image> collisionDot_;
    std::array<Rect, 4> ground_{}; // of the window beyond the lot's stage, in the scene's frame

    std::shared_ptr<VehicleProperties> vehicleProps_;
    TractorProperties tractorProps_;
    TrailerProperties trailerProps_;
    std::shared_ptr<Tractor> tractor_;
    std::shared_ptr<Trailer> trailer_;

    std::shared_ptr<RecordingPlayer> recordingPlayer_;
    std::optional<Replay> replay_; // while one is loaded

    int topSpeed_ = 0;         // a step, from the first `loadVehicle` on
    int collisionAmnesty_ = 0; // frames to go without a test
    GameState state_ = GameState::SETUP;
};

} // namespace quillane::app
