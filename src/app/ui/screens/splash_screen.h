// The first screen: the picture, the rights notice and Start, whose first press sends MenuEvent::PRESSED_PLAY.
#pragma once

#include <memory>
#include <string_view>

#include "app/publisher.h"
#include "framework/edition.h"
#include "framework/ui/menu.h"
#include "platform/display/quad.h"
#include "platform/kit/button.h"
#include "platform/kit/label.h"

namespace quillane::app {

class SplashScreen final : public framework::Menu {
public:
    /// Unless `web`, Start is enlarged for a finger.
    explicit SplashScreen(std::string_view notice = publisher::RIGHTS_NOTICE, bool web = IS_WEB);

    void updateSize(int stageWidth, int stageHeight) override;

private:
    void onFirstAdded();
    void keepStartInReach();
    void onPressStart();

    /// Where the window is taller than the picture, the bands above and below it, in the colour of its edges.
    std::shared_ptr<Quad> bands_;
    std::shared_ptr<kit::Label> notice_;
    std::shared_ptr<kit::Button> start_;
    bool web_;
};

} // namespace quillane::app
