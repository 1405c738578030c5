// Reads the factory presets from "Presets.xml". A file without any does not complete.
#pragma once

#include <vector>

#include "app/vehicle/tractor_properties.h"
#include "app/vehicle/trailer_properties.h"
#include "framework/files/xml_loader.h"

namespace quillane::app {

class VehicleLoader final : public framework::XMLLoader {
public:
    VehicleLoader() : XMLLoader("Presets.xml") {}

    /// In file order; the entries at one index belong together.
    const std::vector<TractorProperties>& tractorPresets() const { return tractors_; }
    const std::vector<TrailerProperties>& trailerPresets() const { return trailers_; }

private:
    void parseXML() override;

    std::vector<TractorProperties> tractors_;
    std::vector<TrailerProperties> trailers_;
};

} // namespace quillane::app
