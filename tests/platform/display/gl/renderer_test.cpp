/*
 * Renders small scenes offscreen and judges the renderer by the pixels it returns, its draw calls
 * and its count of texture pages. Tests place objects on a 200 x 100 stage through show(), then
 * render at a chosen pixel density and compare colours, total darkness or whole bitmaps. Textures
 * made from lambdas can count how often their pixels are loaded, which reveals uploads, and a
 * frame rendered earlier often serves as the reference for a later one.
 */
#include "platform/display/gl/renderer.h"

#include <set>

#include "platform/display/image.h"
#include "platform/display/image_file.h"
#include "platform/display/slice_image.h"
#include "platform/display/text_field.h"
#include "platform/runtime/file_system.h"
#include "support/engine_test.h"
#include "support/textures.h"

namespace quillane {
namespace {

constexpr Color RED = 0xFF0000;

/// How many black pixels would be as dark as the picture on its white background.
double inkOf(const Bitmap& bitmap) {
    double ink = 0;
    // Starts at 1 to read the green channel of each four-byte pixel. Red therefore weighs as much
    // as black, and a grey of 0x99 counts as 1 - 153 / 255 = 0.4.
    for (std::size_t i = 1; i < bitmap.pixels.size(); i += 4) ink += 1 - bitmap.pixels[i] / 255.0;
    return ink;
}

std::set<Color> colorsIn(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    std::set<Color> colors;
    // The right and bottom edges are exclusive, and the coordinates are pixels, not stage units.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) colors.insert(colorAt(bitmap, x, y));
    }
    return colors;
}

class RendererTest : public EngineTest {
protected:
    RendererTest() { startEngine(200, 100); }

    template <class T, class... Arguments>
    std::shared_ptr<T> show(Point at, Arguments&&... arguments) {
        auto object = mainStage().add<T>(std::forward<Arguments>(arguments)...);
        object->setPosition(at);
        return object;
    }

    const Renderer& renderer() { return offscreen().renderer(); }
};

TEST_F(RendererTest, BlendsTintsMirrorsAndClipsInOrderWithOrWithoutMultisampling) {
    mainStage().setColor(0x0000FF);
    show<Quad>({0, 0}, 20, 20, RED)->setAlpha(0.2);
    const auto picture =
        show<Image>({40, 0}, makeTexture(10, 10, "", [](int x, int) { return x < 5 ? BLACK : WHITE; }));
    picture->setColor(0x00FF00);
    // Mirrored about x = 40, the picture covers 30 to 40, which is pixels 60 to 80 at density 2,
    // with its black half now on the right.
    picture->setScaleX(-1);
    const auto window = show<Sprite>({100, 50});
    window->setClipRect(Rect{0, 0, 10, 10});
    const auto turned = window->add<Quad>(100, 100, RED);
    turned->alignPivot();
    // The turned quad reaches well beyond the window on all sides, so any leak through the clip
    // would show as red.
    turned->setRotation(1);
    engine().overlay().add<Quad>(5, 5, WHITE);

    for (const bool samples : {false, true}) {
        isMultisampled = samples;
        const Bitmap frame = render(2);
        EXPECT_EQ(colorAt(frame, 2, 2), WHITE);
        // A fifth of red over blue: 0.2 * 255 = 51 = 0x33 and 0.8 * 255 = 204 = 0xCC.
        EXPECT_EQ(colorAt(frame, 20, 20), 0x3300CCu);
        EXPECT_EQ(colorAt(frame, 62, 4), 0x00FF00u);
        EXPECT_EQ(colorAt(frame, 78, 4), BLACK);
        EXPECT_EQ(colorsIn(frame, 200, 100, 220, 120), std::set{RED});
        EXPECT_EQ(colorsIn(frame, 220, 0, 400, 200), std::set{0x0000FFu});
    }
}

TEST_F(RendererTest, InterleavedItemsShareADrawCallUntilThereAreTooManyPages) {
    std::vector<TexturePtr> pages;
    for (const Color color : {0x110000, 0x002200, 0x000033}) {
        pages.push_back(makeTexture(4, 4, "", [color](int, int) { return color; }));
    }
    for (int i = 0; i < 30; ++i) {
        const auto group = show<Sprite>({5.0 * i, 0});
        // Each group has a clip of its own, so a change of clip must not end a draw call either.
        group->setClipRect(Rect{0, 0, 4, 40});
        group->add<Quad>(4, 4);
        group->add<Image>(pages[i % 2]);
        group->add<TextField>("x")->setY(20);
    }
    render();
    EXPECT_EQ(renderer().drawCallCount(), 1);

    // A third picture page no longer fits beside the other two and the text. It covers the picture
    // of the fourth group, at 5 * 3 = 15, so all three page colours appear in the first 20
    // columns.
    show<Image>({15, 0}, pages[2]);
    const Bitmap frame = render();
    EXPECT_EQ(renderer().drawCallCount(), 2);
    EXPECT_EQ(colorsIn(frame, 0, 0, 20, 4), (std::set<Color>{0x110000, 0x002200, 0x000033, WHITE}));
}

TEST_F(RendererTest, AThinRectangleKeepsItsWeightWhereverItLies) {
    const auto tick = show<Quad>({}, 2, 40, BLACK);
    for (const double scale : {0.1, 0.44, 1.3}) {
        tick->setScaleX(scale);
        // Steps of an eighth are exact in binary and try the rectangle at eight places within one
        // pixel.
        for (double x = 50; x < 51; x += 0.125) {
            tick->setPosition(x, 20);
            tick->setRotation(0);
            // Upright, the width is rounded to whole pixels but never to none: 0.2 and 0.88 give
            // 1, 2.6 gives 3.
            EXPECT_EQ(inkOf(render()), 40 * std::max(1, roundToInt(2 * scale))) << scale << " at " << x;
            tick->setRotation(PI / 2);
            // Turned, it keeps its true area instead, spread over partly covered pixels: at scale
            // 0.1 that is 40 * 0.2 = 8.
            EXPECT_NEAR(inkOf(render()), 40 * 2 * scale, 0.5) << scale << " at " << x;
        }
    }
}

TEST_F(RendererTest, SlicesShowNoSeamsAndNothingOfTheirNeighboursOnThePage) {
    const auto isInside = [](int at) { return at >= 4 && at < 16; };
    Texture region = *makeTexture(20, 20, "", [=](int x, int y) { return isInside(x) && isInside(y) ? BLACK : RED; });
    // Only the black middle belongs to the texture; the red around it stands for neighbours, and
    // shows if sampling strays over the edge.
    region.region = {4, 4, 12, 12};
    const auto skin = show<SliceImage>({}, SlicedTexture{std::make_shared<Texture>(region), {5, 5, 2, 2}}, 1.5);
    skin->setSize(80.3, 40.7);
    skin->setAlpha(0.4); // so that an overlap shows too
    for (const double density : {1.0, 1.8, 2.4}) {
        for (const double offset : {10.0, 10.25, 10.5}) {
            skin->setPosition(offset, offset);
            const Bitmap frame = render(density);
            // Black at 0.4 over white gives 0.6 * 255 = 153 = 0x99. An overlap would be darker and
            // a gap lighter, and outer edges off the pixel grid would add further greys.
            EXPECT_EQ(colorsIn(frame, 0, 0, frame.width, frame.height), (std::set<Color>{0x999999, WHITE}));
            // This area lies inside the skin at every density and offset: the latest start is 10.5
            // * 2.4 = 25.2, the earliest end 90.3 by 50.7.
            EXPECT_EQ(colorsIn(frame, 28, 28, 88, 48), std::set{0x999999u});
        }
    }
}

TEST_F(RendererTest, AMinifiedPictureIsAveragedWhateverItsSizeAndMipmaps) {
    const auto stripes = [](int x, int) { return x % 4 == 0 ? WHITE : BLACK; };
    for (const auto& [side, hasMipmaps] : {std::pair{64, false}, {64, true}, {72, true}}) {
        mainStage().removeChildren();
        show<Image>({}, makeTexture(side, side, "", stripes, hasMipmaps))->setScale(0.25);
        // One column in four is white, so the mean is 255 / 4, about 64. Picking single texels
        // would give 0 or 255. The outermost pixels are left out.
        for (const Color color : colorsIn(render(), 1, 1, 15, 15)) EXPECT_NEAR(color & 0xFF, 64, 2) << side;
    }
}

TEST_F(RendererTest, AnUnsmoothedPictureKeepsItsPixels) {
    const auto image = show<Image>({}, makeTexture(2, 2, "", [](int x, int y) { return x == y ? RED : BLACK; }));
    image->setScale(20);
    image->setSmoothing(Smoothing::NONE);
    // Any blending between neighbouring texels would add dark reds.
    EXPECT_EQ(colorsIn(render(), 0, 0, 40, 40), (std::set{BLACK, RED}));
}

TEST_F(RendererTest, TextIsRasterisedAtThePixelScaleAndSetOnTheGrid) {
    const auto field = show<TextField>({10, 10}, "I", TextFormat{FontFace::BOLD, 20, BLACK});
    const Bitmap atRest = render();
    // Both coordinates round to 10, so the text must land on the same pixels.
    field->setPosition(10.3, 9.8);
    EXPECT_EQ(render().pixels, atRest.pixels);

    // Across the stem there are the background, the ink, and at most one grey on each side.
    EXPECT_LE(colorsIn(render(4), 0, 100, 120, 101).size(), 4u);
    // Four times the density means 4 * 4 = 16 times the ink.
    EXPECT_NEAR(inkOf(render(4)) / inkOf(atRest), 16, 2);
}

TEST_F(RendererTest, GrowingTextEndsAsSharpAsStillTextAndNeverFillsTheCache) {
    const auto notice =
        show<TextField>({}, "Collision ABCDEFGHKMNOPQ\nWXYZ abcdefghkmnpqrstuvw", TextFormat{.size = 14});
    const Bitmap still = render(5);
    for (double scale = 0.4; scale < 1; scale += 0.012) {
        notice->setScale(scale);
        // Ink grows with the area, hence the square of the scale. The single draw call shows that
        // some fifty sizes in a row do not overflow the glyph cache.
        EXPECT_NEAR(inkOf(render(5)) / inkOf(still), scale * scale, 0.06);
        EXPECT_EQ(renderer().drawCallCount(), 1);
    }
    notice->setScale(1);
    EXPECT_EQ(render(5).pixels, still.pixels);
}

TEST_F(RendererTest, TextSurvivesAnOverflowOfTheCacheInTheSameFrame) {
    show<TextField>({}, "First", TextFormat{.size = 20});
    const Bitmap alone = render();
    // Big glyphs in 26 sizes crowd the cache after "First" has been set in the same frame. They
    // are too faint to change a pixel, yet still have to be drawn.
    for (int size = 230; size < 256; ++size)
        show<TextField>({0, -size / 2.0}, "WM", TextFormat{.size = 1.0 * size})->setAlpha(1e-9);
    EXPECT_EQ(render().pixels, alone.pixels);
    EXPECT_GT(renderer().drawCallCount(), 1);
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(render().pixels, alone.pixels);
    EXPECT_EQ(renderer().drawCallCount(), 1) << "the cache should have grown";
}

TEST_F(RendererTest, AbsurdScalesAndWindowsAreHarmless) {
    const auto group = show<Sprite>({});
    group->add<Quad>(10, 10, RED);
    group->add<Image>(makeTexture(4, 4))->setY(10);
    group->add<TextField>("<u>Wide</u>")->setHtml(true);
    const Bitmap normal = render();
    for (const double rotation : {0.5, 0.0}) {
        group->setRotation(rotation);
        // The order matters at the end: the last pass leaves rotation 0 and scale 1e6, at which
        // the red quad covers the whole frame.
        for (const double scale : {0.0, 1e-300, -3.0, 1e30, 1e300, INFINITE, NOT_A_NUMBER, 1e6}) {
            group->setScale(scale);
            render();
        }
    }
    EXPECT_EQ(colorAt(render(), 100, 50), RED);
    group->setScale(1);

    engine().resizeWindow(0, 0);
    EXPECT_TRUE(render().pixels.empty());
    EXPECT_EQ(inkOf(offscreen().render(engine().drawList(), 8, 8)), 0);
    engine().resizeWindow(200, 100);
    // Neither the infinite or undefined scales nor the empty window may leave a trace in later
    // frames.
    EXPECT_EQ(render().pixels, normal.pixels);
}

TEST_F(RendererTest, PagesAreUploadedOncePerContextAndFreedWithTheirTextures) {
    int uploads = 0;
    // The picture has a single pixel, so the lambda runs once per load and counts uploads.
    show<Image>({}, makeTexture(1, 1, "", [&uploads](int, int) { return ++uploads, RED; }))->setScale(9);
    show<TextField>({20, 0}, "Text");
    const Bitmap before = render();
    render();
    EXPECT_EQ(uploads, 1);

    offscreen().loseContext();
    EXPECT_EQ(render().pixels, before.pixels);
    // Only the picture's page is counted, although text shows too.
    EXPECT_EQ(renderer().pageCount(), 1);

    // The stage held the last references to the picture and thereby to its texture.
    mainStage().removeChildren();
    render();
    EXPECT_EQ(renderer().pageCount(), 0);
}

TEST_F(RendererTest, ALargePageIsKeptOnlyWhileItShows) {
    int uploads = 0;
    // Adds 1 only for the pixel at (0, 0), so a load counts once whatever the size of the picture.
    const auto colorAt = [&uploads](int x, int y) { return uploads += x + y == 0, RED; };
    show<Image>({}, makeTexture(1100, 1000, "", colorAt));
    show<Image>({}, makeTexture(1, 1, "", colorAt));
    const Bitmap before = render();
    render();
    EXPECT_EQ(uploads, 2);

    for (const auto& child : mainStage().children()) child->setVisible(false);
    render();
    // Hidden for one frame, the small page stays and the large one goes; only the latter is loaded
    // again, which makes the third upload.
    EXPECT_EQ(renderer().pageCount(), 1);

    for (const auto& child : mainStage().children()) child->setVisible(true);
    EXPECT_EQ(render().pixels, before.pixels);
    EXPECT_EQ(uploads, 3);
}

TEST_F(RendererTest, AnOfferOfPixelsServesOneUploadOfTheSameFile) {
    const TemporaryFolder folder;
    const auto fileOf = [&folder](const Bitmap& bitmap) {
        hosts::writePng(bitmap, folder / "picture.png");
        return readFile(folder / "picture.png", 1 << 20);
    };
    // The offered blue differs from the red in the file, so the result tells whether the offer or
    // the file was used.
    const Bitmap red{1, 1, {255, 0, 0, 255}}, green{1, 1, {0, 255, 0, 255}}, offered{1, 1, {0, 0, 255, 255}};
    const Bytes file = fileOf(red);
    offerDecodedImage(file, [&offered] { return offered; });

    EXPECT_EQ(textureFromImageFile(fileOf(green))->page->loadPixels().pixels, green.pixels);
    // The file is written and read anew, so the offer is matched by content, not by buffer. The
    // first load uses it up and the second decodes the file.
    const TexturePtr texture = textureFromImageFile(fileOf(red));
    EXPECT_EQ(texture->page->loadPixels().pixels, offered.pixels);
    EXPECT_EQ(texture->page->loadPixels().pixels, red.pixels);
}

TEST_F(RendererTest, AScreenshotReadsBackAndADamagedPictureIsLoggedAndLeftOut) {
    const TemporaryFolder folder;
    show<Quad>({}, 10, 10, RED);
    screenshot(folder / "shot.png");
    Bytes file = readFile(folder / "shot.png", 1 << 20);
    const Bitmap frame = render();
    EXPECT_EQ(decodeImageFile(file).pixels, frame.pixels);

    file.resize(file.size() / 2);
    // Making a texture from half a file succeeds; the damage comes to light only in drawing, where
    // it must not disturb the rest of the frame.
    show<Image>({}, textureFromImageFile(std::move(file)));
    EXPECT_EQ(render().pixels, frame.pixels);
    EXPECT_TRUE(hasLogged("Cannot draw a picture"));
}

} // namespace
} // namespace quillane
