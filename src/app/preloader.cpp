/*
 * Shows the loading progress until the engine's root can take over. On the web the bar follows the
 * bytes loaded; elsewhere fixed steps, added on the first frames and at each stage of the start,
 * stand in for them. The window's COMPLETE event starts the engine with the stored factory. The
 * web edition clears the screen just before that, while the others wait for ROOT_CREATED, then
 * SPLASH_LOADED, and clear it by a timer. From COMPLETE on, each resize refits the viewport and
 * the stage.
 */
#include "app/preloader.h"

#include "embedded/art.h"
#include "framework/display/resize_handler.h"
#include "platform/display/engine.h"
#include "platform/display/image_file.h"

namespace quillane::app {

namespace {

/// What the picture and the stage have to span: in the mobile edition the whole screen, where the system hides its
/// bars.
int fullWidth() {
    const int windowWidth = nativeWindow().width();
    return IS_MOBILE ? host().windowSystem.screen().immersiveWidth.value_or(windowWidth) : windowWidth;
}

} // namespace

Preloader::Preloader(RootMaker makeRoot) : makeRoot_(std::move(makeRoot)) {
    // Added before the bar and the text, so that they are drawn over it.
    if constexpr (IS_MOBILE) splashPicture_ = add<Image>(textureFromImageFile(embedded::SPLASH_JPG, "Splash"));
    progressBar_ = add<Sprite>();
    textField_ = add<TextField>(byEdition<const char*>("Quillane Practice... Loading...", "Loading..."),
                                TextFormat{.size = TEXT_SIZE, .color = PROGRESS_BAR_TEXT_COLOR});
    textField_->setPosition(300, 300);
    updateLayout();

    nativeWindow().listenIf(IS_WEB, ProgressEvent::PROGRESS, this, &Preloader::onLoadProgress);
    nativeWindow().listen(Event::COMPLETE, this, &Preloader::onLoadComplete);
    nativeWindow().listen(Event::ENTER_FRAME, this, &Preloader::onFrame);
}

void Preloader::onFrame() {
    if constexpr (IS_WEB) {
        fitText(nativeWindow().width());
        textField_->setPosition((nativeWindow().width() - textField_->width()) / 2, nativeWindow().height() * 0.35);
    } else {
        addFakeProgress(0.1);
        updateLayout();
    }
    // A limit of 4 lets the handler run five times, and 5 lets it run six times. At 0.1 a frame,
    // with the later steps of 0.3, 0.1 and 0.1, the fake progress comes to 1.0 or 1.1.
    if (++numFramesPassed_ > byEdition(4, 5)) nativeWindow().unlisten(Event::ENTER_FRAME, this);
}

void Preloader::onLoadProgress(ProgressEvent& event) {
    progressBar_->removeChildren();
    // With no known total the bar stays empty, and the division below is never by zero.
    if (!(event.bytesTotal > 0)) return;
    const double width = nativeWindow().width() * std::min(event.bytesLoaded, event.bytesTotal) / event.bytesTotal;
    const double top = (nativeWindow().height() - PROGRESS_BAR_HEIGHT) / 2;
    const double lane = (PROGRESS_BAR_HEIGHT - DASH_HEIGHT) / 2;
    fill({0, top, width, lane});
    fill({0, top + lane + DASH_HEIGHT, width, lane});

    // The dashes are what is left open between the lanes.
    double filledFrom = 0;
    // A dash is opened only if it ends short of the loaded width. With dashes 10 wide and a width
    // of 45 they start at 0 and 20, and the strips from 10 to 20 and from 30 to 45 are filled.
    for (double dash = 0; dash + DASH_WIDTH < width; dash += 2 * DASH_WIDTH) {
        fill({filledFrom, top + lane, dash - filledFrom, DASH_HEIGHT});
        filledFrom = dash + DASH_WIDTH;
    }
    fill({filledFrom, top + lane, width - filledFrom, DASH_HEIGHT});
}

void Preloader::onLoadComplete() {
    nativeWindow().unlisten(ProgressEvent::PROGRESS, this);
    nativeWindow().unlisten(Event::COMPLETE, this);
    Engine& engine = Engine::current();
    if constexpr (IS_WEB) {
        clear();
    } else {
        addFakeProgress(0.3);
        // Attached before the engine starts, so that the event is not missed if it comes during
        // the start.
        engine.listen(Engine::ROOT_CREATED, this, &Preloader::onRootCreated);
    }
    engine.start(makeRoot_);
    updateLayout();
    onResize();
    nativeWindow().listen(Event::RESIZE, this, &Preloader::onResize);
}

void Preloader::onRootCreated() {
    addFakeProgress(0.1);
    Engine::current().unlisten(Engine::ROOT_CREATED, this);
    Engine::current().listen(SPLASH_LOADED, this, &Preloader::onSplashLoaded);
}

void Preloader::onSplashLoaded() {
    addFakeProgress(0.1);
    Engine::current().unlisten(SPLASH_LOADED, this);
    onResize();
    setTimeout(this, 20, [this] { clear(); });
}

void Preloader::onResize() {
    constexpr double DESIGN_WIDTH = AppConstants::STAGE_WIDTH, DESIGN_HEIGHT = AppConstants::STAGE_HEIGHT;
    const double width = fullWidth(), height = nativeWindow().height();
    Engine::current().setViewport({0, 0, width, height});

    // The order of the operations decides the rounding: a window of 800 by 600 gives a stage 799 wide.
    Stage& stage = mainStage();
    if constexpr (AppConstants::FIXED_HEIGHT) {
        // The stage keeps the design height and takes the window's proportions: a window twice as
        // wide for its height as the design gets twice the design width, cut to whole units.
        const double ratio = width / height / (DESIGN_WIDTH / DESIGN_HEIGHT);
        stage.setStageSize(toInt(DESIGN_WIDTH * ratio), AppConstants::STAGE_HEIGHT);
    } else {
        const double ratio = height / width / (DESIGN_HEIGHT / DESIGN_WIDTH);
        stage.setStageSize(AppConstants::STAGE_WIDTH, toInt(DESIGN_HEIGHT * ratio));
    }
    framework::ResizeHandler::doResize(stage.stageWidth(), stage.stageHeight());
}

void Preloader::addFakeProgress(double step) {
    fakeProgressMobile_ += step;
    drawProgressBar(fakeProgressMobile_);
}

void Preloader::drawProgressBar(double progress) {
    // After clear the bar is no longer shown, so steps that still arrive from frames or events
    // draw nothing.
    if (stopDrawingProgressBar_) return;
    progressBar_->removeChildren();
    // The bar grows with the screen's density: 180 dots per inch add 20 pixels.
    const double height = PROGRESS_BAR_HEIGHT + host().windowSystem.screen().dotsPerInch / 9;
    fill({0, 0, fullWidth() * std::min(progress, 1.0), height});
}

void Preloader::updateLayout() {
    // Also covers calls after clear, which drops the picture.
    if (!splashPicture_) return;
    const double width = fullWidth(), height = nativeWindow().height();
    progressBar_->setPosition(0, height * 0.83);
    // The text is fitted before it is centred, because its width may change here.
    fitText(width);
    textField_->setPosition((width - textField_->width()) / 2,
                            progressBar_->y() + (progressBar_->height() - textField_->height()) / 2);
    splashPicture_->setScale(width / splashPicture_->texture()->width());
    // The picture fills the width, and what is too high is cut off equally at both ends: 1000 high
    // in a window of 600 gives a y of -200.
    splashPicture_->setY((height - splashPicture_->height()) / 2);
}

/// At the look's size where the window is wide enough for it, and smaller where it is not.
void Preloader::fitText(double windowWidth) {
    constexpr double MARGIN = 12;
    // Starting again from the full size lets the text grow back when the window widens. In a
    // window 124 wide the room is 100, so a text 200 wide is set at half size.
    textField_->setFontSize(TEXT_SIZE);
    const double room = windowWidth - 2 * MARGIN;
    if (textField_->width() > room) textField_->setFontSize(TEXT_SIZE * std::max(0.0, room) / textField_->width());
}

void Preloader::fill(const Rect& area) {
    // Skips empty strips, such as the one before a dash that starts at 0.
    if (area.width <= 0) return;
    progressBar_->add<Quad>(area.width, area.height, PROGRESS_BAR_COLOR)->setPosition(area.x, area.y);
}

void Preloader::clear() {
    stopDrawingProgressBar_ = true;
    removeChildren();
    splashPicture_.reset();
}

} // namespace quillane::app
