// Draws every control in every style and state through the real renderer, onto numbered pages: one set for the web
// edition, and one for each size of screen for the mobile edition.
//
//     control-sheet-mobile FOLDER [PIXELS_PER_UNIT]
#include <cstdio>

#include "app/globals.h"
#include "app/theme/parking_theme.h"
#include "control_sheet/specimens.h"
#include "framework/util/asset_loader.h"
#include "hosts/common/system.h"
#include "hosts/headless/offscreen.h"
#include "platform/display/text_layout.h"
#include "platform/runtime/errors.h"

namespace quillane::control_sheet {

namespace {

// Starts an engine for each size of screen, has the specimens drawn on its stage and lays their
// pictures out on pages, which are written as PNG files. The order in drawSheet matters: the
// assets are loaded and the theme is installed before collectSpecimens asks that theme for its
// styles. Each specimen becomes one cell, and the cells fill rows from left to right and pages
// from top to bottom. Sizes are in units until the rendering, where pixelsPerUnit turns them into
// pixels.
constexpr Size PAGE{1280, 900};
constexpr double MARGIN = 16;
constexpr double GAP = 6;
constexpr double CAPTION_HEIGHT = 18;
constexpr Color PAPER = 0xA9C3DC; // on which white, grey and dark all show

void paste(const Picture& picture, Point at, std::vector<DrawItem>& items) {
    const Painter painter = Painter(items).within({.tx = at.x, .ty = at.y}, 1);
    for (const DrawItem& item : picture.items) painter.paint(item);
}

/// The caption, with the pictures in a row below it.
Picture compose(const Specimen& specimen) {
    const auto caption = std::make_shared<TextLayout>(specimen.caption, TextOptions{.format = {.size = 11}});
    Picture cell{{{.box = {0, 0, caption->size().width, CAPTION_HEIGHT}, .text = caption}}};
    for (const Picture& picture : specimen.pictures) {
        // No gap goes before the first picture. Two pictures 40 and 50 wide stand at 0 and 46 and
        // make the cell 96 wide.
        if (cell.size.width > 0) cell.size.width += GAP;
        paste(picture, {cell.size.width, CAPTION_HEIGHT}, cell.items);
        cell.size = {cell.size.width + picture.size.width,
                     std::max(cell.size.height, CAPTION_HEIGHT + picture.size.height)};
    }
    // A caption longer than its row of pictures widens the cell, so that it does not run into the
    // next one. Rounding up keeps the cells on whole units.
    cell.size.width = std::max(cell.size.width, std::ceil(caption->size().width));
    return cell;
}

std::vector<DrawList> paginate(const std::vector<Specimen>& specimens) {
    std::vector<DrawList> pages;
    // Starting infinitely far down makes the first cell open a page, so pages.back() has one to
    // give. Without specimens there are no pages.
    Point pen{MARGIN, INFINITE};
    double rowHeight = 0;
    for (const Specimen& specimen : specimens) {
        const Picture cell = compose(specimen);
        // The next row starts below the tallest cell of this one: after a row at 16 that is 60
        // high, at 82.
        if (pen.x + cell.size.width > PAGE.width - MARGIN) pen = {MARGIN, pen.y + std::exchange(rowHeight, 0) + GAP};
        // A cell higher than a whole page still gets a fresh one, and runs off its foot.
        if (pen.y + cell.size.height > PAGE.height - MARGIN) {
            pages.push_back({.windowSize = PAGE, .background = PAPER});
            pen = {MARGIN, MARGIN};
            rowHeight = 0;
        }
        paste(cell, pen, pages.back().stage.items);
        pen.x += cell.size.width + MARGIN;
        rowHeight = std::max(rowHeight, cell.size.height);
    }
    return pages;
}

void drawSheet(double inches, const std::string& folder, double pixelsPerUnit) {
    hosts::Driver driver(hosts::executableFolder());
    driver.device.setDiagonal(inches);
    driver.startEngine();
    app::Globals::startLoadingAssets();
    driver.frames();
    const auto& theme = app::ParkingTheme::install(framework::AssetLoader::assets());
    const std::string name = IS_WEB ? "web" : concat("mobile-", toString(theme.screenSize()));

    hosts::Offscreen screen(true);
    int number = 0;
    for (const DrawList& page : paginate(collectSpecimens(driver))) {
        const std::string path = concat(folder, "/", name, "-", ++number, ".png");
        hosts::writePng(
            screen.render(page, roundToInt(PAGE.width * pixelsPerUnit), roundToInt(PAGE.height * pixelsPerUnit)), path);
        std::puts(path.c_str());
    }
    // The pages are written by now, so they can be looked at although the program ends with status
    // 1.
    if (driver.failureCount() > 0) throw Error("A control failed while it was being drawn");
}

} // namespace

} // namespace quillane::control_sheet

int main(int argc, char** argv) {
    using namespace quillane;
    const double pixelsPerUnit = argc == 3 ? parseNumber(argv[2]) : 1;
    // The range is tested in the positive and then negated, so that a NaN, for which both
    // comparisons are false, is refused too.
    if (argc < 2 || argc > 3 || !(pixelsPerUnit >= 0.5 && pixelsPerUnit <= 4)) {
        std::fprintf(stderr, "Usage: %s FOLDER [PIXELS_PER_UNIT, from 0.5 to 4]\n", argv[0]);
        return 2;
    }
    try {
        for (const double inches : byEdition<std::vector<double>>({5}, {5, 7, 10}))
            control_sheet::drawSheet(inches, argv[1], pixelsPerUnit);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
