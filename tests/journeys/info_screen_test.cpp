/*
 * Opens the information screen from the setup view and checks that its text fits, that keys and
 * clicks close it, and that such a click does nothing else. Whether it is open is judged by a
 * phrase of its text. The passes of a loop begin at the setup view, reached by closing the screen
 * or by a restart. For the link, siteName searches the engine's draw list, as the view's items do
 * not tell which letters are underlined.
 */
#include "app/publisher.h"
#include "journeys/journey.h"
#include "platform/display/text_layout.h"

namespace quillane::app {
namespace {

struct Info : Journey {
    Info() { start(); }

    bool isOpen() { return showsTextWith("53-foot"); }

    void open() {
        frames(10); // Info is deaf for a moment after a return
        clickText("Info");
        frames(30);
        ASSERT_TRUE(isOpen());
    }

    /// On the upper half of the first underlined letter.
    std::optional<Point> siteName() {
        // A glyph's place is relative to its text's box, so the box's corner is added before the
        // item's transform takes the point to the stage. Half the font size above the baseline is
        // within the letter: size 20 on baseline 100 gives 90.
        for (const DrawItem& item : engine().drawList().stage.items) {
            if (!item.text) continue;
            for (const TextLayout::Line& line : item.text->lines()) {
                for (int index = line.begin; index < line.end; ++index) {
                    const TextLayout::Glyph& glyph = item.text->glyphs()[index];
                    const Point letter{glyph.x, line.baseline - glyph.format.size / 2};
                    if (glyph.isUnderlined) return item.transform.apply(Point{item.box.x, item.box.y} + letter);
                }
            }
        }
        // Empty if nothing is underlined. The caller's value() then throws instead of clicking at
        // some other place.
        return {};
    }
};

TEST_F(Info, StaysOpenUntilAnyKeyOrClick) {
    for (const int key : {int{'Q'}, keys::SPACE, keys::BACK}) {
        open();
        // All three keys close the screen, but only for the back key does pressKey return true.
        EXPECT_EQ(pressKey(key), key == keys::BACK);
        EXPECT_TRUE(!isOpen() && showsSetupView()) << key;
    }

    // Found before the screen opens over it. The click there must close the screen without opening
    // it again.
    const Point infoButton = textBox("Info").center();
    for (const Point at : {Point{512, 140}, Point{2, 2}, infoButton}) {
        open();
        click(at);
        frames(30);
        EXPECT_TRUE(!isOpen() && showsSetupView()) << at.x;
    }
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST_F(Info, TellsWhatCanBeSetAndFitsOnTheScreen) {
    for (const Size window : {Size{1024, 600}, Size{800, 480}, Size{2400, 1080}}) {
        SCOPED_TRACE(window.width);
        windowSize = window;
        // launch reads windowSize, so a new size takes effect only with a new run.
        restart();
        open();
        for (const char* part :
             {"53-foot semitrailer", "tractor's dimensions", "turning diameter", "trailer tandems"}) {
            EXPECT_TRUE(showsTextWith(part)) << part;
        }
        const std::vector<std::string> texts = shownTexts();
        const auto body = std::ranges::find_if(
            texts, [](const std::string& text) { return text.find("53-foot") != std::string::npos; });
        EXPECT_LT(textBox(*body).bottom(), mainStage().stageHeight());
        // Nor does it scroll, although the phone's text ends in blank lines that run past the foot of the page.
        EXPECT_FALSE(showsPicture("vertical-scroll-bar-thumb-skin"));
    }
}

TEST_F(Info, TheClickThatClosesItActsOnNothingBeneath) {
    // If the closing click reached the selected box beneath, that would be deselected and this
    // count would rise by one.
    const std::size_t emptySpaces = findPicture("CheckDeselected").size();
    for (const Point at :
         {pictureBox("CheckSelected", 0).center(), textBox("Truck").center(), textBox("Replays").center()}) {
        open();
        click(at);
        frames(30);
        EXPECT_TRUE(!isOpen() && showsSetupView()) << at.x;
        EXPECT_EQ(findPicture("CheckDeselected").size(), emptySpaces) << at.x;
        EXPECT_FALSE(showsText("Trailer KCRA:") || showsPicture("ImportIcon")) << at.x;
    }
}

TEST_F(Info, TheSitesNameOpensItOnEveryScreenOfTheMobileEdition) {
    // At 420 of the window's 600, below the line at 400 where the bottom third begins.
    constexpr Point IN_THE_BOTTOM_THIRD{512, 420};
    using Urls = std::vector<std::string>;
    for (const double inches : {5, 7, 10}) {
        SCOPED_TRACE(inches);
        device.setDiagonal(inches);
        restart();
        open();
        EXPECT_EQ(showsTextWith(concat("Version ", publisher::VERSION_NUMBER, ". ")), IS_MOBILE);
        click(IS_MOBILE ? siteName().value() : IN_THE_BOTTOM_THIRD);

        EXPECT_FALSE(isOpen());
        // exchange also empties the list, so the next size is judged by its own click alone.
        EXPECT_EQ(std::exchange(device.openedUrls, {}),
                  IS_MOBILE ? Urls{concat("https://www.", publisher::SITE_DOMAIN)} : Urls{});
    }
}

} // namespace
} // namespace quillane::app
