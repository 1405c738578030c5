// A row of the list of tractors. A factory preset is set apart by its text format.
#pragma once

#include "app/theme/parking_theme.h"
#include "app/vehicle/tractor_properties.h"
#include "platform/kit/item_renderer.h"

namespace quillane::app {

class PresetListItemRenderer final : public kit::ItemRenderer<TractorProperties> {
public:
    void setPreset(bool isPreset) { update(isPreset_, isPreset); }

    const TextFormat& currentLabelFormat() const override {
        return isPreset_ ? ParkingTheme::presetElementFormat() : ItemRenderer::currentLabelFormat();
    }

protected:
    void commitData() override { setPreset(data() && data()->isFixedPreset); }

private:
    bool isPreset_ = false;
};

} // namespace quillane::app
