// The WebAssembly program of either edition. It has no main function: the page makes a host and calls `start`.

#include <emscripten/bind.h>

#include "app/game.h"
#include "app/launch.h"
#include "app/preloader.h"
#include "hosts/browser/browser_host.h"
#include "hosts/report/reports.h"

namespace quillane::hosts {
namespace {

bool start(BrowserHost& host) {
    return host.start(app::launch, app::Preloader::ANTI_ALIASING > 0);
}

std::string view(BrowserHost& host) {
    return reportView(viewOf(host.drawList())).text();
}

std::string state() {
    return (app::Game::currentSession() ? reportState() : Json()).text();
}

} // namespace

EMSCRIPTEN_BINDINGS(program) {
    emscripten::function("start", &start);
    emscripten::function("view", &view);
    emscripten::function("state", &state);
}

} // namespace quillane::hosts
