// The program's entry object, which lives on the engine's overlay. It shows the loading screen, starts the engine with
// the root object, and from then on keeps the viewport and the virtual stage in step with the window.
#pragma once

#include <functional>
#include <memory>

#include "app/app_constants.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"
#include "platform/runtime/input_events.h"

namespace quillane::app {

class Preloader final : public Sprite {
public:
    using RootMaker = std::function<std::shared_ptr<DisplayObject>()>;

    /// The samples per pixel that a host asks for when it makes the GL context.
    static constexpr int ANTI_ALIASING = byEdition(4, 0);

    /// The mobile edition's splash screen sends it on the Engine; until then the loading screen covers the stage.
    static constexpr EventType<Event> SPLASH_LOADED{"splashLoaded"};

    explicit Preloader(RootMaker makeRoot);

private:
    static constexpr double PROGRESS_BAR_HEIGHT = byEdition(80, 65);
    static constexpr int DASH_WIDTH = 20;
    static constexpr int DASH_HEIGHT = 6;
    static constexpr Color PROGRESS_BAR_TEXT_COLOR = byEdition(BLACK, WHITE);
    static constexpr double TEXT_SIZE = 32;
    static constexpr Color PROGRESS_BAR_COLOR = byEdition(BLACK, AppConstants::SPLASH_SCREEN_GREEN);

    void onFrame();
    void onLoadComplete();
    void onResize();
    void fitText(double windowWidth);
    void fill(const Rect& area);
    void clear();

    // The web edition's band, a road with a dashed centre line
    void onLoadProgress(ProgressEvent& event);

    // The mobile edition's picture and bar
    void onRootCreated();
    void onSplashLoaded();
    void addFakeProgress(double step);
    void drawProgressBar(double progress);
    void updateLayout();

    RootMaker makeRoot_;
    std::shared_ptr<Image> splashPicture_;
    std::shared_ptr<Sprite> progressBar_;
    std::shared_ptr<TextField> textField_;
    int numFramesPassed_ = 0;
    double fakeProgressMobile_ = 0;
    bool stopDrawingProgressBar_ = false;
};

} // namespace quillane::app
