// The root object on the stage. It loads the pictures and shows the splash picture.
#pragma once

#include "platform/display/sprite.h"

namespace quillane::app {

class Game final : public Sprite {
public:
    Game();

private:
    void onAssetsLoaded();
};

} // namespace quillane::app
