/*
 * Runs the scenario and preset loaders on XML files and checks what they store, announce and log.
 * Tests that need their own file write it to a temporary folder and point the device there before
 * loading; the first test leaves the device's folder alone. Events and lot values are gathered
 * into strings, so one comparison covers both content and order.
 */
#include "app/scenarios/parking_scenario.h"
#include "app/scenarios/scenario_loader.h"
#include "app/scenarios/scenarios.h"
#include "app/vehicle_loader.h"
#include "platform/runtime/file_system.h"
#include "support/engine_test.h"

namespace quillane::app {
namespace {

class DataFilesTest : public EngineTest {
protected:
    /// The names of the events that the loader sends.
    std::string load(framework::XMLLoader& loader) {
        std::string events;
        for (const auto* type : {&Event::COMPLETE, &framework::XMLLoader::PARSE_ERROR}) {
            loader.listen(*type, &loader, [&](const Event& event) { events += event.type().name; });
        }
        loader.load();
        frames();
        // The listeners refer to the local string while the loader outlives this call. Left in
        // place, they would write to a dead string on the next load through the same loader.
        loader.removeListeners();
        return events;
    }

    // Redirects the application folder as well as writing the file, so it must run before the load
    // it is meant for.
    void replace(const char* file, std::string_view text) {
        device.applicationFolder = folder.path();
        writeFileAtomically(folder / file, asBytes(text));
    }

    TemporaryFolder folder;
    ScenarioLoader scenarios;
    VehicleLoader presets;
};

TEST_F(DataFilesTest, TheScenariosLoadInFileOrder) {
    ASSERT_EQ(load(scenarios), "complete");
    std::string lots;
    for (const auto& lot : Scenarios::getAllScenarios()) {
        lots +=
            concat(lot->name(), ' ', toString(lot->scenarioType()), lot->hasLeftWall() ? " walled " : " ",
                   lot->defaultVerticalSpacing(), '/', lot->minVerticalSpacing(), '/', lot->maxVerticalSpacing(), ' ',
                   lot->defaultHorizontalSpacing(), '/', lot->minHorizontalSpacing(), '/', lot->maxHorizontalSpacing(),
                   ' ', lot->minLotWidth(), ' ', dynamic_cast<const ParkingScenario&>(*lot).defaultOpenSpace(), '\n');
    }
    EXPECT_EQ(lots,
              "90° Back-In back-in walled 135/80/190 12/10/15 220 7\n"
              "60° Back-In back-in 120/80/160 12/10/15 235 7\n"
              "45° Back-In back-in 100/75/130 12/10/15 235 6\n"
              "90° Pull-Through pull-through walled 215/100/240 12/10/15 200 10\n"
              "60° Pull-Through pull-through 160/100/180 12/10/15 235 6\n"
              "45° Pull-Through pull-through 120/90/160 12/10/15 260 4\n"
              "30° Pull-Through pull-through 90/80/100 12/10/15 275 2\n"
              "Parallel Parking parallel 35/30/50 22/13/40 -1 1\n");
    // A lookup gives the very object in the list, and upper and lower case differ.
    EXPECT_EQ(Scenarios::getScenario("60° Back-In"), Scenarios::getAllScenarios()[1].get());
    EXPECT_FALSE(Scenarios::getScenario("60° back-in"));
}

TEST_F(DataFilesTest, APresetTakesOnlyItsOwnValuesFromItsEntry) {
    replace("Presets.xml",
            "<p><tractor><tractorwidth>8</tractorwidth><trailercolor>0xFF</trailercolor></tractor>"
            "<tractor><tractorwidth>9</tractorwidth><cabcolor>red</cabcolor><wheelbase>?</wheelbase></tractor></p>");
    ASSERT_EQ(load(presets), "complete");
    // Of the values read here, the first tractor gives only its width. The second's 9 and red must
    // not leak into it, so it has 8, BLACK and no number for the wheel base. The trailer colour,
    // placed in a tractor entry, must not reach the trailer preset.
    const TractorProperties& tractor = presets.tractorPresets().at(0);
    EXPECT_EQ(tractor.cabWidth(), 8);
    EXPECT_EQ(tractor.cabColor, BLACK);
    EXPECT_TRUE(std::isnan(tractor.wheelBase()));
    EXPECT_EQ(presets.trailerPresets().at(0).color(), BLACK);
}

TEST_F(DataFilesTest, ABadFileNeverCompletesAndIsLoggedWithTheReason) {
    device.applicationFolder = folder.path();
    // Nothing has been written to the folder yet, and a missing file does send the error event.
    EXPECT_EQ(load(scenarios), "parseError");
    EXPECT_TRUE(hasLogged("Scenarios.xml: No such file"));

    const struct {
        framework::XMLLoader& loader;
        const char *file, *text, *reason;
    } cases[] = {
        {scenarios, "Scenarios.xml", "<s>\n<scenario></s>", "invalid closing tag name on line 2"},
        {scenarios, "Scenarios.xml", "<s><Scenario/></s>", "it holds no scenarios"},
        {scenarios, "Scenarios.xml", "<s><scenario><type>Back-In</type></scenario></s>",
         "Error: Invalid Parking Scenario Type"},
        {presets, "Presets.xml", "<p><tractor/></p>", "it holds no presets"},
    };
    for (const auto& each : cases) {
        replace(each.file, each.text);
        // A file that exists but is rejected sends neither event, so the failure is looked for in
        // the log.
        EXPECT_EQ(load(each.loader), "") << each.text;
        EXPECT_TRUE(hasLogged(concat(each.file, ": ", each.reason))) << each.text;
    }
}

} // namespace
} // namespace quillane::app
