/*
 * Loads pictures and atlases through the shared asset loader and checks what comes out of it:
 * progress, the completion event, textures and log lines. The fixture is itself the loader's
 * progress indicator, so the ratios reported pile up in one list, and the completion listener
 * notes the latest of them. Files are queued first and start loading with a separate call, whose
 * results show once frames have run.
 */
#include "app/globals.h"

#include "embedded/art.h"
#include "framework/edition.h"
#include "platform/runtime/file_system.h"
#include "support/app_textures.h"

namespace quillane {
namespace {

using framework::AssetLoader;

class AssetLoadingTest : public EngineTest, public Object, public framework::IProgressIndicator {
protected:
    AssetLoadingTest() {
        AssetLoader::setProgressIndicator(this);
        AssetLoader::instance().listen(Event::COMPLETE, this, [this] { ratiosAtComplete.push_back(progress()); });
    }

    void setProgress(double ratio) override { ratios.push_back(ratio); }
    // Needs one setProgress() call before it, as back() on an empty vector is undefined.
    double progress() const override { return ratios.back(); }

    std::vector<double> ratios;
    std::vector<double> ratiosAtComplete;
};

TEST_F(AssetLoadingTest, LoadsTheEditionsPicturesInOneFrameAndSaysSoOnce) {
    app::Globals::startLoadingAssets();
    EXPECT_FALSE(AssetLoader::doneLoadingAssets());
    frames();
    EXPECT_EQ(ratios, (std::vector{1 / 3.0, 2 / 3.0, 1.0}));
    EXPECT_EQ(ratiosAtComplete, std::vector{1.0});
    EXPECT_TRUE(hasLogged("Time to load textures: "));

    const TexturePtr frame = AssetLoader::assets().getTexture("StrokedRectangle2px");
    ASSERT_TRUE(frame && AssetLoader::assets().getTexture("Splash"));
    EXPECT_EQ(frame->width(), 60);
    EXPECT_EQ(frame->page->hasMipmaps, IS_WEB);
    EXPECT_FALSE(AssetLoader::assets().getTexture("Unknown"));

    const Bytes pixels = frame->page->loadPixels().pixels;
    // Four bytes to a pixel with alpha last; premultiplied, a colour byte cannot exceed its alpha.
    for (std::size_t i = 0; i < pixels.size(); i += 4) ASSERT_LE(pixels[i], pixels[i + 3]) << "not premultiplied";
}

TEST_F(AssetLoadingTest, AFileThatCannotBeReadIsLoggedAndNothingCompletes) {
    const TemporaryFolder folder;
    device.applicationFolder = folder.path();
    // The atlases below that name Sheet.png refer to this picture.
    AssetLoader::assets().enqueue("Sheet", embedded::ICON_PNG);
    const std::pair<const char*, const char*> CASES[] = {
        {"Missing.png", nullptr},
        {"Garbage.png", "garbage"},
        {"Unclosed.xml", "<TextureAtlas imagePath='Sheet.png'>"},
        {"Orphan.xml", "<TextureAtlas imagePath='Other.png'/>"},
        {"Outside.xml", "<a imagePath='Sheet.png'><SubTexture name='b' x='60' width='9' height='9'/></a>"},
    };
    for (const auto& [name, contents] : CASES) {
        // Missing.png has no contents and is therefore not written at all.
        if (contents) writeFileAtomically(folder / name, asBytes(contents));
        AssetLoader::assets().enqueueFile(name);
        AssetLoader::startLoadingAssets();
        frames(2);
        EXPECT_TRUE(hasLogged(concat("Cannot load ", name, ": ")));
    }
    EXPECT_TRUE(ratiosAtComplete.empty());
}

} // namespace
} // namespace quillane
