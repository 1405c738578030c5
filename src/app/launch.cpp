/*
 * Hands the loading screen a factory, so no Game is made yet.
 */
#include "app/launch.h"

#include "app/game.h"
#include "app/preloader.h"
#include "platform/display/engine.h"

namespace quillane::app {

void launch() {
    Engine::current().overlay().add<Preloader>([] { return std::make_shared<Game>(); });
}

} // namespace quillane::app
