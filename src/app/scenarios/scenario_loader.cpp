/*
 * Turns each scenario element of the XML into a definition and adds the lot built from it to
 * Scenarios, in file order.
 */
#include "app/scenarios/scenario_loader.h"

#include "app/scenarios/parking_scenario.h"
#include "app/scenarios/scenarios.h"
#include "platform/runtime/errors.h"

namespace quillane::app {

namespace {

ParkingScenario::Range readRange(const XmlElement& range) {
    return {.minimum = range.child("minimum").number(),
            .maximum = range.child("maximum").number(),
            .defaultValue = range.child("defaultvalue").number()};
}

// Converts what the file counts differently: an angle of 90 becomes a rotation of 0, and the open
// space, numbered from 1, becomes an index from 0. The type must be one of the exact names, or
// getByValue throws.
ParkingScenario::Definition readDefinition(const XmlElement& entry) {
    return {.name = entry.child("name").text,
            .horizontalSpacing = readRange(entry.child("parkingspacewidth")),
            .verticalSpacing = readRange(entry.child("maneuveringspace")),
            .minLotWidth = entry.child("minimumlotwidth").number(),
            .type = getByValue(entry.child("type").text),
            .spaceRotation = (90 - entry.child("parkingspaceangle").number()) * PI / 180,
            .leftmostSpaceX = entry.child("leftmostspacex").number(),
            .horizontalSpacingLabel = "Parking Spot Width:",
            .defaultOpenSpace = toInt(entry.child("defaultopenspace").number() - 1)};
}

} // namespace

void ScenarioLoader::parseXML() {
    const std::vector<const XmlElement*> entries = xml_.childrenNamed("scenario");
    if (entries.empty()) throw FormatError("it holds no scenarios");
    for (const XmlElement* entry : entries) {
        // Lots are added one by one, so those ahead of an entry that throws are already in
        // Scenarios.
        Scenarios::addScenario(std::make_unique<ParkingScenario>(readDefinition(*entry)));
    }
}

} // namespace quillane::app
