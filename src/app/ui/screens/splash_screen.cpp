#include "app/ui/screens/splash_screen.h"

#include <algorithm>

#include "app/preloader.h"
#include "framework/events/menu_event.h"
#include "framework/util/asset_loader.h"
#include "platform/display/engine.h"
#include "shared/theme/style_names.h"

namespace quillane::app {

namespace {

/// The yard at the top and bottom edges of assets/art/splash.svg, on which the white notice can be read.
constexpr Color PICTURE_EDGE_COLOR = 0x162135;
/// The notice's distances from the left and the bottom of the stage; on the right, it wraps as far from the edge.
constexpr double NOTICE_LEFT = 12;
constexpr double NOTICE_BELOW = 8;

} // namespace

SplashScreen::SplashScreen(std::string_view notice, bool web)
    : Menu(std::make_shared<Image>(framework::AssetLoader::assets().getTexture("Splash")), false),
      bands_(std::make_shared<Quad>(1, 1, PICTURE_EDGE_COLOR)),
      notice_(add<kit::Label>(std::string(notice))),
      start_(add<kit::Button>("Start")),
      web_(web) {
    bands_->setTouchable(false);
    addChildAt(bands_, 0);
    notice_->addStyleName(shared::StyleNames::STYLE_NAME_LIGHT_LABEL);
    notice_->setWordWrap(true);
    start_->addStyleName(shared::StyleNames::STYLE_NAME_LARGE_BUTTON);
    start_->listen(Event::TRIGGERED, this, &SplashScreen::onPressStart);
    if constexpr (IS_MOBILE) listen(Event::ADDED_TO_STAGE, this, &SplashScreen::onFirstAdded);
    mainStage().listen(Event::RESIZE, this, &SplashScreen::keepStartInReach);
}

/// The screen keeps its first layout, unless that runs Start or the notice off the stage, as when a phone is turned on
/// its side.
void SplashScreen::keepStartInReach() {
    const int width = mainStage().stageWidth(), height = mainStage().stageHeight();
    bands_->setSize(width, height);
    for (const Rect& shown : {start_->bounds(), notice_->bounds()}) {
        if (shown.x < 0 || shown.y < 0 || shown.right() > width || shown.bottom() > height) {
            return updateSize(width, height);
        }
    }
}

void SplashScreen::onFirstAdded() {
    unlisten(Event::ADDED_TO_STAGE, this, &SplashScreen::onFirstAdded);
    Engine::current().dispatch(Preloader::SPLASH_LOADED, true);
}

void SplashScreen::onPressStart() {
    start_->unlisten(Event::TRIGGERED, this, &SplashScreen::onPressStart);
    dispatch(framework::MenuEvent(framework::MenuEvent::PRESSED_PLAY));
}

void SplashScreen::updateSize(int stageWidth, int stageHeight) {
    bands_->setSize(stageWidth, stageHeight);
    background_->setWidth(stageWidth);
    background_->setScaleY(background_->scaleX());
    background_->setY((stageHeight - background_->height()) / 2);

    start_->setSize(NOT_A_NUMBER, NOT_A_NUMBER);
    start_->validate();
    start_->alignPivot();
    start_->setPosition(0.73 * stageWidth, 0.88 * stageHeight);
    if (!web_) start_->setSize(start_->width() * 1.5, start_->height() * 1.25);
    // On a stage too low or too narrow for it there, as far from the edge that it would run past as the notice is from
    // the foot.
    const Rect placed = start_->bounds();
    if (placed.right() > stageWidth) start_->setX(start_->x() - (placed.right() + NOTICE_BELOW - stageWidth));
    if (placed.bottom() > stageHeight) start_->setY(start_->y() - (placed.bottom() + NOTICE_BELOW - stageHeight));

    notice_->setMaxWidth(stageWidth - 2 * NOTICE_LEFT);
    notice_->validate();
    notice_->setPosition(NOTICE_LEFT, stageHeight - notice_->height() - NOTICE_BELOW);

    // A notice that has wrapped in a narrow window may reach up to Start, which then stands above it.
    const Rect start = start_->bounds(), notice = notice_->bounds();
    const double overlap = start.bottom() + NOTICE_BELOW - notice.y;
    if (overlap > 0 && start.x < notice.right()) start_->setY(start_->y() - overlap);
}

} // namespace quillane::app
