// Queues the edition's pictures, and holds two settings of the whole application.
#pragma once

#include <string>

#include "platform/runtime/runtime.h"

namespace quillane::app {

class Globals final {
public:
    /// framework::AssetLoader announces the end.
    static void startLoadingAssets();

    static std::string& platform() { return perRun<Globals>().platform_; }
    /// Whether the web edition's buttons have dark labels, and light ones while pressed, rather than the reverse.
    static bool useDarkButtonFont() { return perRun<Globals>().usesDarkButtonFont_; }
    static void setUseDarkButtonFont(bool use) { perRun<Globals>().usesDarkButtonFont_ = use; }

private:
    std::string platform_;
    bool usesDarkButtonFont_ = false;
};

} // namespace quillane::app
