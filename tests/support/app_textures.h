// For the tests of an edition that need the application's pictures.
#pragma once

#include "app/globals.h"
#include "framework/util/asset_loader.h"
#include "support/engine_test.h"

namespace quillane {

/// Fills the shared asset manager as the start-up does, which takes one frame. No pixels are decoded.
inline void loadAppTextures(hosts::Driver& driver) {
    app::Globals::startLoadingAssets();
    driver.frames();
    ASSERT_TRUE(framework::AssetLoader::doneLoadingAssets());
}

} // namespace quillane
