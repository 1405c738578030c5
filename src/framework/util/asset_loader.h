// Holds the program's one asset manager, runs its queue and announces the end.
#pragma once

#include "framework/interfaces/i_progress_indicator.h"
#include "platform/display/asset_manager.h"
#include "platform/runtime/event_dispatcher.h"

namespace quillane::framework {

class AssetLoader final : public EventDispatcher {
public:
    /// Sends Event::COMPLETE once everything in the queue has been loaded.
    static AssetLoader& instance();
    static AssetManager& assets() { return instance().assets_; }

    static void startLoadingAssets();
    static bool doneLoadingAssets() { return instance().isDone_; }

    /// It is told every ratio, so it must outlive the loading or be replaced by null.
    static void setProgressIndicator(IProgressIndicator* indicator) { instance().indicator_ = indicator; }

private:
    void onProgress(double ratio);

    AssetManager assets_;
    IProgressIndicator* indicator_ = nullptr;
    double startTime_ = 0; // milliseconds
    bool isDone_ = false;
};

} // namespace quillane::framework
