// The program with an atlas whose index lacks pictures: each costs only itself, and all else goes on as before.
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "app/game.h"
#include "framework/util/asset_loader.h"
#include "journeys/journey.h"
#include "platform/runtime/file_system.h"

namespace quillane::app {
namespace {

namespace fs = std::filesystem;

class MissingPictures : public Journey, public framework::IProgressIndicator {
protected:
    /// What shows after one step of the tour.
    struct Sight {
        std::multiset<std::string> texts;
        std::set<std::string> pictures;
        std::optional<Point> contact;
    };

    /// From the next launch on, the index lacks these pictures, or every one with none named. The mobile edition reads
    /// it from beside the program; the web edition has it built in, and loses them once it has loaded.
    void leaveOut(const std::set<std::string>& names) {
        const std::string index(asText(readFile(concat(dataFolder_, "/Atlas.xml"), 1 << 20)));
        const std::regex entry(R"re(\n\s*<SubTexture name="([^"]+)"[^>]*/>)re");
        std::string lacking;
        auto kept = index.cbegin();
        leftOut_.clear();
        for (std::sregex_iterator found(index.begin(), index.end(), entry), end; found != end; ++found) {
            if (!names.empty() && !names.contains((*found)[1])) continue;
            leftOut_.insert((*found)[1]);
            lacking.append(kept, (*found)[0].first);
            kept = (*found)[0].second;
        }
        lacking.append(kept, index.cend());
        for (const fs::directory_entry& file : fs::directory_iterator(dataFolder_)) {
            const std::string copy = folder_ / file.path().filename().string();
            if (file.is_regular_file()) fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        }
        writeFileAtomically(folder_ / "Atlas.xml", asBytes(lacking));
        if constexpr (IS_MOBILE) device.applicationFolder = folder_.path();
    }

    void setProgress(double ratio) override {
        if (ratio != 1) return;
        for (const std::string& name : leftOut_) framework::AssetLoader::assets().removeTexture(name);
    }
    double progress() const override { return 1; }

    /// Goes through every screen on a store of its own, and notes what shows after each step. It finds what it presses
    /// by its text, or else where the first tour saw its picture.
    std::vector<Sight> tour() {
        memory.blocks.clear();
        launch();
        if constexpr (IS_WEB) framework::AssetLoader::setProgressIndicator(this);
        EXPECT_TRUE(runUntil([] { return Game::currentSession() != nullptr; }, 60));
        frames(3);
        std::vector<Sight> sights;
        const auto note = [&](std::function<void()> step) {
            step();
            frames(15);
            Sight sight{.contact = scene().contact()};
            for (const hosts::ViewItem& item : view()) {
                item.text.empty() ? void(sight.pictures.insert(item.texture)) : void(sight.texts.insert(item.text));
            }
            sights.push_back(std::move(sight));
        };
        note([this] { clickText("Start"); });
        note([this] { clickText("Truck"); });
        note([this] { tap("Arrow", 1); });
        note([this] { clickText("Edit"); });
        note([this] { clickText("Back"); });
        note([this] { clickText("Lot"); });
        note([this] { tap("CheckSelected", 0); });
        note([this] { clickText("Lot"); });
        note([this] { clickText("Info"); });
        note([this] { click({5, 300}); });
        note([this] { driveIntoTheWall(); });
        note([this] { clickText("Save Replay"); });
        note([this] { clickText("1. Save new recording..."); });
        note([this] { clickText("OK"); });
        note([this] { clickText("Replays"); });
        note([this] { clickText("1. Recording 1"); });
        note([this] { tap("PauseButton", 0); });
        note([this] { tap("StopButton", 0); });
        note([this] { clickText("Replays"); });
        note([this] { tap("ImportIcon", 0); });
        if constexpr (IS_MOBILE) note([this] { clickText("Cancel"); });
        places_.rewind();
        return sights;
    }

    /// Where the picture was seen in the first tour.
    void tap(std::string_view picture, int index) {
        click(places_.take([&] { return pictureBox(picture, index); }).center());
    }

    void driveIntoTheWall() {
        if constexpr (IS_WEB) {
            hold(1);
        } else {
            const Point thumb = places_.take([this] { return pictureBox("GasPedalIcon"); }).center();
            pressPointer(SPEED_FINGER, thumb);
            movePointer(SPEED_FINGER, thumb - Point{0, 400});
        }
        EXPECT_TRUE(runUntil([this] { return scene().contact().has_value(); }));
        IS_WEB ? letGo() : releasePointer(SPEED_FINGER, {-1, -1});
    }

    std::set<std::string> leftOut_;

private:
    /// Noted in the first tour, given back in that order in the later ones.
    struct Places {
        Rect take(const std::function<Rect()>& find) {
            if (next == noted.size()) noted.push_back(find());
            return noted.at(next++);
        }
        void rewind() { next = 0; }

        std::vector<Rect> noted;
        std::size_t next = 0;
    } places_;

    const std::string dataFolder_ = device.applicationFolder;
    TemporaryFolder folder_;
};

TEST_F(MissingPictures, EachCostsOnlyItselfAndTheProgramGoesOnThroughEveryScreen) {
    const std::vector<Sight> whole = tour();
    const auto sawAny = [&whole](auto Sight::*seen, const std::string& what) {
        return std::any_of(whole.begin(), whole.end(),
                           [&](const Sight& sight) { return (sight.*seen).contains(what); });
    };
    ASSERT_TRUE(sawAny(&Sight::texts, "Collision") && sawAny(&Sight::pictures, "StopButton"));
    for (const std::set<std::string>& names : {std::set<std::string>{"Trailer", "CollisionDot"}, {}}) {
        stopEngine();
        leaveOut(names);
        const std::vector<Sight> lacking = tour();
        ASSERT_EQ(lacking.size(), whole.size());
        for (std::size_t step = 0; step < whole.size(); ++step) {
            SCOPED_TRACE(testing::Message() << "after step " << step << " without " << leftOut_.size());
            EXPECT_EQ(lacking[step].texts, whole[step].texts);
            EXPECT_EQ(lacking[step].contact, whole[step].contact);
            std::set<std::string> expected = whole[step].pictures;
            for (const std::string& name : leftOut_) expected.erase(name);
            EXPECT_EQ(lacking[step].pictures, expected);
        }
    }
}

} // namespace
} // namespace quillane::app
