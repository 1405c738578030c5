/*
 * Fills the asset queue, from the embedded assets on the web and from three files elsewhere, and
 * starts the loading only after that.
 */
#include "app/globals.h"

#include "app/embedded_assets.h"
#include "framework/edition.h"
#include "framework/util/asset_loader.h"

namespace quillane::app {

void Globals::startLoadingAssets() {
    AssetManager& assets = framework::AssetLoader::assets();
    if constexpr (IS_WEB) {
        EmbeddedAssets::enqueueWith(assets);
    } else {
        assets.setUseMipmaps(false);
        for (const char* file : {"Atlas.xml", "Atlas.png", "Splash.jpg"}) assets.enqueueFile(file);
    }
    framework::AssetLoader::startLoadingAssets();
}

} // namespace quillane::app
