#include "app/publisher.h"
#include "journeys/journey.h"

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

    Rect body() {
        for (const std::string& text : shownTexts()) {
            if (text.find("53-foot") != std::string::npos) return textBox(text);
        }
        return {};
    }
};

TEST_F(Info, StaysOpenUntilAnyKeyOrClick) {
    for (const int key : {int{'Q'}, keys::SPACE, keys::BACK}) {
        open();
        EXPECT_EQ(pressKey(key), key == keys::BACK);
        EXPECT_TRUE(!isOpen() && showsSetupView()) << key;
    }

    const Point infoButton = textBox("Info").center();
    for (const Point at : {Point{512, 140}, Point{2, 2}, infoButton}) {
        open();
        click(at);
        frames(30);
        EXPECT_TRUE(!isOpen() && showsSetupView()) << at.x;
    }
    EXPECT_TRUE(device.openedUrls.empty());
}

TEST_F(Info, TheMakersLineOpensTheSiteOnlyInTheMobileEdition) {
    open();
    EXPECT_EQ(showsTextWith(concat("Version ", publisher::VERSION_NUMBER, ". ")), IS_MOBILE);
    click({512, body().y + 0.72 * body().height});

    EXPECT_FALSE(isOpen());
    using Urls = std::vector<std::string>;
    EXPECT_EQ(device.openedUrls, IS_MOBILE ? Urls{concat("https://www.", publisher::SITE_DOMAIN)} : Urls{});
}

} // namespace
} // namespace quillane::app
