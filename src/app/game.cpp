#include "app/game.h"

#include "app/globals.h"
#include "app/preloader.h"
#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"

namespace quillane::app {

Game::Game() {
    framework::AssetLoader::instance().listen(Event::COMPLETE, this, &Game::onAssetsLoaded);
    Globals::startLoadingAssets();
}

void Game::onAssetsLoaded() {
    const auto picture = add<Image>(framework::AssetLoader::assets().getTexture("Splash"));
    picture->setScale(mainStage().stageWidth() / picture->width());
    picture->setY((mainStage().stageHeight() - picture->height()) / 2);
    if constexpr (IS_MOBILE) Engine::current().dispatch(Preloader::SPLASH_LOADED, true);
}

} // namespace quillane::app
