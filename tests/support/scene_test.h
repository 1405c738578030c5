// The fixture of the tests that need the driving scene without the screens around it.
#pragma once

#include <gmock/gmock.h>

#include "app/game_session.h"
#include "app/game_state_controller.h"
#include "app/save.h"
#include "app/scenarios/scenario_loader.h"
#include "app/scenarios/scenarios.h"
#include "app/theme/parking_theme.h"
#include "support/app_textures.h"

namespace quillane::app {

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << formatNumber(arg.x) << ", " << formatNumber(arg.y) << ")";
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

inline auto isAt(double x, double y, double tolerance = 1e-9) {
    return IsNear(x, y, tolerance);
}

/// Starts with the first factory preset in the first lot, on a stage of 1024 by 600.
class SceneTest : public EngineTest {
protected:
    static constexpr std::string_view BACK_IN = "90° Back-In", PULL_THROUGH = "90° Pull-Through";
    static constexpr std::string_view PARALLEL = "Parallel Parking";

    SceneTest() { startScene(); }

    /// Starts the program anew.
    void startScene(int width = 1024, int height = 600) {
        startEngine(width, height);
        Save::initSave();
        ScenarioLoader lots;
        lots.load();
        vehicles = std::make_unique<VehicleCollection>();
        vehicles->loadData();
        loadAppTextures(*this);
        ParkingTheme::install(framework::AssetLoader::assets(), false); // its check boxes size the dock

        scene = mainStage().add<GameSession>(*vehicles).get();
        states = {};
        states.addToggleable(*scene);
        scene->loadVehicle(vehicles->allTractors()[0].clone(), vehicles->allTrailers()[0].clone());
        chooseLot(BACK_IN);
        for (const auto* type : {&RecordingEvent::PLAYBACK_STARTED, &RecordingEvent::PLAYBACK_FINISHED,
                                 &RecordingEvent::PLAYBACK_REWOUND, &RecordingEvent::CLOSED_RECORDING}) {
            scene->listen(*type, scene, [this](const Event& event) { events.push_back(event.type().name); });
        }
        mainStage().listen(CollisionEvent::HIT_OBSTACLE, scene,
                           [this](const Event& event) { events.push_back(event.type().name); });
    }

    /// As the lot's settings panel does it. A value of 0 stands for the lot's default.
    void chooseLot(std::string_view name, double farWall = 0, double spaceWidth = 0) {
        const IParkingScenario& lot = *Scenarios::getScenario(name);
        scene->setScenario(lot);
        scene->refreshProperties();
        scene->setParkingSpaceWidth(spaceWidth > 0 ? spaceWidth : lot.defaultHorizontalSpacing());
        scene->setFarWallDistance(farWall > 0 ? farWall : lot.defaultVerticalSpacing());
    }

    void resize(int width, int height) {
        mainStage().setStageSize(width, height);
        scene->updateSize(width, height);
    }

    /// All of the lot between the shading beyond its walls shows, as large as the window allows, centred across, and
    /// as the lot lies on its own stage: a back-in lot at the bottom, others in the middle.
    void expectTheLotToFitTheWindow() const {
        const Rect window{0, 0, static_cast<double>(mainStage().stageWidth()), mainStage().stageHeight() * 1.0};
        const double top = scene->layout().topWall()->y(), bottom = scene->layout().bottomWall()->bounds().bottom();
        const Rect lot = scene->transform().apply(Rect{0, top, scene->layout().stageWidth() * 1.0, bottom - top});
        EXPECT_LE(lot.width, window.width + 1e-6);
        EXPECT_LE(lot.height, window.height + 1e-6);
        EXPECT_NEAR(std::max(lot.width / window.width, lot.height / window.height), 1, 1e-9);
        EXPECT_NEAR(lot.center().x, window.center().x, 1e-6);
        if (scene->scenario()->scenarioType() == ParkingScenarioType::BACK_IN) {
            EXPECT_NEAR(lot.bottom(), window.bottom(), 1e-6);
        } else {
            EXPECT_NEAR(lot.center().y, window.center().y, 1e-6);
        }
    }

    Tractor& tractor() const { return scene->tractor(); }
    const auto& parkedTrailers() const { return scene->layout().row()->obstacleTrailers(); }
    ObstacleTrailer& parked(int index) const { return *parkedTrailers().at(index); }
    void emptyTheRow() const {
        for (const auto& trailer : parkedTrailers()) trailer->setEnabled(false);
    }

    /// The entries of the last recording, as "name value@frame".
    std::vector<std::string> loggedEntries() const {
        std::vector<std::string> entries;
        for (int i = 0; const auto entry = scene->getLastRecording()->getAction(i); ++i) {
            entries.push_back(concat(toString(entry->action), ' ', entry->value, '@', entry->frame));
        }
        return entries;
    }

    /// The names of the scene's events since the last call.
    std::vector<std::string_view> takeEvents() { return std::exchange(events, {}); }

    std::unique_ptr<VehicleCollection> vehicles;
    GameStateController states;
    GameSession* scene = nullptr;
    std::vector<std::string_view> events;
};

} // namespace quillane::app
