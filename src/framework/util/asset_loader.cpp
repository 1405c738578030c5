/*
 * Runs the asset queue and passes each ratio it reports to onProgress, which ends the loading at a
 * ratio of exactly 1.
 */
#include "framework/util/asset_loader.h"

#include "platform/runtime/runtime.h"

namespace quillane::framework {

AssetLoader& AssetLoader::instance() {
    return perRun<AssetLoader>();
}

void AssetLoader::startLoadingAssets() {
    AssetLoader& loader = instance();
    loader.isDone_ = false;
    loader.startTime_ = host().device.wallClock();
    loader.assets_.setVerbose(false);
    loader.assets_.loadQueue([&loader](double ratio) { loader.onProgress(ratio); });
}

void AssetLoader::onProgress(double ratio) {
    if (indicator_) indicator_->setProgress(ratio);
    if (ratio != 1) return;
    // Set before the dispatch, so a listener for Event::COMPLETE that asks doneLoadingAssets gets
    // true.
    isDone_ = true;
    trace("Time to load textures: ", toInt(host().device.wallClock() - startTime_));
    dispatch(Event::COMPLETE);
}

} // namespace quillane::framework
