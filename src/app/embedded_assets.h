// The pictures that the web edition has built in, where the mobile edition reads them from its folder.
#pragma once

#include "embedded/art.h"
#include "platform/display/asset_manager.h"

namespace quillane::app {

struct EmbeddedAssets final {
    static void enqueueWith(AssetManager& assets) {
        assets.enqueue("AtlasXML", embedded::ATLAS_XML);
        assets.enqueue("Atlas", embedded::ATLAS_PNG);
        assets.enqueue("Splash", embedded::SPLASH_JPG);
    }
};

} // namespace quillane::app
