// Reads the lots from "Scenarios.xml" into Scenarios. A file without any does not complete.
#pragma once

#include "framework/files/xml_loader.h"

namespace quillane::app {

class ScenarioLoader final : public framework::XMLLoader {
public:
    ScenarioLoader() : XMLLoader("Scenarios.xml") {}

private:
    void parseXML() override;
};

} // namespace quillane::app
