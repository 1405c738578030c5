// The WebAssembly program of either edition. It has no main function: the page makes a host and calls `start`.

#include <emscripten/bind.h>

#include "app/launch.h"
#include "app/preloader.h"
#include "hosts/browser/browser_host.h"

namespace quillane::hosts {
namespace {

bool start(BrowserHost& host) {
    return host.start(app::launch, app::Preloader::ANTI_ALIASING > 0);
}

} // namespace

EMSCRIPTEN_BINDINGS(program) {
    emscripten::function("start", &start);
}

} // namespace quillane::hosts
