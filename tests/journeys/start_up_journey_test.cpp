/*
 * Follows the program from its launch over the splash screen to the setup view, including early
 * presses, resized windows, a lacking presets file and stored settings out of range. The plain
 * Journey fixture starts nothing by itself. A test therefore sets the window size, the application
 * folder or the saved values first and calls launch() or start() afterwards, since those are what
 * the start reads.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "app/game.h"
#include "app/publisher.h"
#include "app/save.h"
#include "journeys/journey.h"
#include "support/textures.h"

namespace quillane::app {
namespace {

using StartUpJourney = Journey;

TEST_F(StartUpJourney, TheSplashScreenWaitsForStartAndThenGivesWayToTheSetupView) {
    launch();
    frames(60);
    EXPECT_TRUE(showsPicture("Splash"));
    EXPECT_FALSE(showsTextWith("Loading"));
    pressKey(keys::UP);
    EXPECT_FALSE(showsText("Truck") || isDriving());

    clickText("Start");
    EXPECT_FALSE(showsPicture("Splash"));
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre(AppConstants::TITLE, "Replays", "Truck", "Lot", "Info",
                                                            "90° Back-In\nPeterbilt 386 Ultracab 72\""));

    frames(30);
    // Takes the drawing that is due; the 120 idle frames after it must not ask for another.
    engine().drawList();
    frames(120);
    EXPECT_FALSE(engine().needsDrawing());
}

TEST_F(StartUpJourney, APressOfStartBeforeThePresetsHaveLoadedIsRemembered) {
    launch();
    ASSERT_TRUE(runUntil([this] { return showsText("Start"); }));
    clickText("Start");
    // The press has to come before there is a session, or the test would not show that it is
    // remembered.
    ASSERT_EQ(Game::currentSession(), nullptr);
    frames(10);
    EXPECT_TRUE(showsSetupView());
    EXPECT_FALSE(showsText("Start"));
}

TEST_F(StartUpJourney, TheSplashScreenIgnoresAResizeUnlessStartWouldLeaveTheStage) {
    launch();
    frames(60);
    const Rect first = textBox("Start");
    engine().resizeWindow(1280, 800);
    EXPECT_EQ(textBox("Start"), first);

    engine().resizeWindow(byEdition(600, 2400), 1080);
    EXPECT_LT(textBox("Start").right(), mainStage().stageWidth());
    EXPECT_LT(textBox("Start").bottom(), mainStage().stageHeight());
    clickText("Start");
    EXPECT_FALSE(showsPicture("Splash"));
}

TEST_F(StartUpJourney, TheSplashScreenLaysItselfOutAgainRatherThanLetTheNoticeLeaveTheStage) {
    // Made a little narrower or shorter, which would leave Start on the stage but not all of the notice.
    windowSize = byEdition(Size{400, 800}, Size{1280, 800});
    launch();
    frames(60);
    engine().resizeWindow(byEdition(340, 1280), byEdition(800, 780));
    const Rect notice = textBox(publisher::RIGHTS_NOTICE);
    EXPECT_LE(notice.right(), mainStage().stageWidth());
    EXPECT_LE(notice.bottom(), mainStage().stageHeight());
}

TEST_F(StartUpJourney, TheWhiteNoticeCanBeReadInAWindowTallerThanThePicture) {
    windowSize = {380, 800};
    launch();
    frames(60);
    const Rect notice = textBox(publisher::RIGHTS_NOTICE);
    ASSERT_GT(notice.y, pictureBox("Splash").bottom());
    // Halfway between the stage's left edge and the notice, at mid-height, so that the ground is
    // sampled and not a letter. The rendered image is in window coordinates, hence the conversion.
    const Point beside = engine().stageToWindow().apply(Point{notice.x / 2, notice.center().y});
    const Color ground = colorAt(render(), toInt(beside.x), toInt(beside.y));
    // Each of the three colour channels has to be below 64 of 255, dark enough for white letters.
    for (const int shift : {0, 8, 16}) EXPECT_LT((ground >> shift) & 0xFF, 0x40u) << std::hex << ground;
}

TEST_F(StartUpJourney, WithoutItsPresetsTheProgramStaysOnTheSplashScreen) {
    const TemporaryFolder folder;
    for (const auto& file : std::filesystem::directory_iterator(device.applicationFolder)) {
        const std::string name = file.path().filename();
        // Links everything else, so that the presets are all that is lacking and the real folder
        // stays untouched.
        if (name != "Presets.xml") std::filesystem::create_symlink(file, folder / name);
    }
    device.applicationFolder = folder.path();
    launch();
    frames(30);
    clickText("Start");
    frames(30);
    EXPECT_TRUE(showsText("Start"));
    EXPECT_TRUE(hasLogged("Presets.xml"));
}

TEST_F(StartUpJourney, StoredSettingsThatNoLongerFitAreBroughtIntoRange) {
    // The values have to be stored before start(), which reads them.
    Save::initSave();
    Save::setSelectedTractorIndex(40);
    Save::setKcra(70);
    Save::setScenarioName("Gone");
    Save::setFarWallDistance("90° Back-In", 999);
    start();

    EXPECT_TRUE(showsText("90° Back-In\nPeterbilt 579 w/ 72\" Sleeper"));
    EXPECT_EQ(tractor().properties().name, "*Peterbilt 579 w/ 72\" Sleeper");
    // The scene's trailer has the figure at ten times the stored one: 70 is brought down to 46.5,
    // which is 465 here.
    EXPECT_EQ(scene().trailer().properties().currentKCRA(), 465);
    EXPECT_EQ(scene().farWallDistance(), 190);
    // The corrected values have also replaced the stored ones, not just those in use.
    EXPECT_EQ(Save::kcra(), 46.5);
    EXPECT_EQ(Save::scenarioName(), "90° Back-In");
    EXPECT_EQ(Save::getFarWallDistance("90° Back-In"), 190);
}

} // namespace
} // namespace quillane::app
