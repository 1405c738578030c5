/*
 * Edits tractors on the setup screen and checks the result in the preview, in the rig that is
 * driven and in the store. The fixture starts the game and opens the screen, and open() does so
 * again after a restart. Edits go through press() and rename(); driven() then reads the scene's
 * tractor, while preview() finds the one drawn on the setup screen. Custom tractors can be changed
 * and deleted, factory presets only chosen.
 */
#include "app/save.h"
#include "app/ui/app_menu_controller.h"
#include "journeys/journey.h"
#include "platform/display/text_layout.h"

namespace quillane::app {
namespace {

struct TractorSetup : Journey {
    // The order is that of the rows on the screen, as press() works out an arrow's place from it.
    enum Stepper { NOSE_TO_STEER, WHEELBASE, TURNING_DIAMETER };
    static constexpr std::string_view SECOND_PRESET = "*Kenworth T680 76\"";

    TractorSetup() {
        start();
        open();
    }

    void open() {
        if (!showsText("Edit")) clickText("Truck");
        clickText("Edit");
        frames();
    }

    void press(Stepper stepper, int count) {
        // A row has two arrows, the lowering one first: raising the wheelbase clicks arrow 2 * 1 +
        // 1 = 3, and lowering the turning diameter clicks arrow 2 * 2 + 0 = 4.
        for (int i = 0; i < std::abs(count); ++i) clickPicture("Arrow", 2 * stepper + (count > 0));
    }

    /// Leaves the focus in the name field, which is drawn before the rows.
    void rename(std::string_view from, std::string to) {
        clickText(from, 0);
        pressKey('A', {.control = true});
        engine().typeText(std::move(to));
    }

    /// The heights of the measurement line's ticks: nose, steer axle, drive axles.
    std::vector<double> ticks() {
        std::vector<double> heights;
        for (const DrawItem& item : engine().drawList().stage.items) {
            // The ticks have no name to find them by, so they are known by their look: black,
            // without text, 15 by 2. If that changes, the list comes back empty and the count in
            // the test fails.
            if (!item.text && item.color == BLACK && item.box == Rect{0, 0, 15, 2})
                heights.push_back(item.transform.ty);
        }
        return heights;
    }

    const Tractor& preview() {
        // Searches depth first and returns the first tractor. A lambda cannot call itself by name,
        // so it is handed to itself.
        const auto find = [](const DisplayObject& object, auto& self) -> const Tractor* {
            if (const auto* tractor = dynamic_cast<const Tractor*>(&object)) return tractor;
            if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
                for (const auto& child : container->children()) {
                    if (const Tractor* tractor = self(*child, self)) return tractor;
                }
            }
            return nullptr;
        };
        if (const Tractor* tractor = find(*AppMenuController::tractorSetupScreen(), find)) return *tractor;
        throw std::logic_error("There is no preview");
    }

    // A copy, which can still be compared after the rig has changed or the game has restarted.
    TractorProperties driven() const { return tractor().properties().clone(); }
};

TEST_F(TractorSetup, ANewTractorIsNamedEditedDrivenKeptAndDeleted) {
    const TractorProperties preset = driven();
    clickText("New");
    // The name is kept without the # sign, as the checks below expect.
    rename("[Custom]", "Day cab #7");
    pressKey(keys::LEFT); // moves the caret, and nothing else
    press(NOSE_TO_STEER, 1);
    // A step is half a foot, so four of them take the wheelbase from 20 to 18.
    press(WHEELBASE, -4);
    press(TURNING_DIAMETER, -1);
    EXPECT_FALSE(isDriving());

    // Units drawn for a foot, by edition: 4.5 feet from nose to steer axle are 54 or 36 units.
    constexpr double SCALE = byEdition(12, 8);
    const std::vector<double> marks = ticks();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[1] - marks[0], 4.5 * SCALE, 1e-9);
    EXPECT_NEAR(marks[2] - marks[1], 18 * SCALE, 1e-9);
    EXPECT_NEAR(preview().boundsIn(nullptr).y, marks[0], 1);
    // The hitch is given in the coordinates of the preview's parent, so it is the parent that
    // converts it.
    EXPECT_NEAR(preview().parent()->localToGlobal(preview().hitch()).y, marks[2], 1);

    const auto expectTheEditedRig = [&] {
        EXPECT_TRUE(showsTextWith("\nDay cab 7"));
        EXPECT_EQ(driven().noseToSteer(), 4.5);
        EXPECT_EQ(driven().wheelBase(), 18);
        EXPECT_EQ(driven().minimumTurningDiameter(), 48);
        EXPECT_NEAR(driven().cabLength(), preset.cabLength() - 1.5, 1e-9);
    };
    clickText("Back");
    expectTheEditedRig();
    const double startX = tractor().x();
    drive(30);
    EXPECT_LT(tractor().x(), startX);
    restart();
    expectTheEditedRig();

    open();
    clickText("Delete");
    if constexpr (IS_MOBILE) {
        EXPECT_TRUE(showsText("Delete the tractor setting 'Day cab 7'?"));
        clickText("Delete");
    }
    clickText("Back");
    EXPECT_EQ(driven().wheelBase(), preset.wheelBase());
    restart();
    open();
    EXPECT_FALSE(showsTextWith("Day cab"));
}

TEST_F(TractorSetup, TheLongestNameWrapsInTheSubtitleOfANarrowWindow) {
    clickText("New");
    const std::string name(AppConstants::MAX_TRACTOR_NAME_LENGTH, 'W');
    rename("[Custom]", name);
    clickText("Back");
    engine().resizeWindow(400, 800);
    const Rect subtitle = textBox(concat("90° Back-In\n", name));
    EXPECT_GE(subtitle.x, 0);
    EXPECT_LE(subtitle.right(), mainStage().stageWidth());
}

TEST_F(TractorSetup, AFactoryPresetCanBeChosenButNotChanged) {
    clickText(SECOND_PRESET);
    const TractorProperties chosen = driven();
    EXPECT_EQ(chosen.name, SECOND_PRESET);
    rename(SECOND_PRESET, "Mine");
    press(WHEELBASE, 1);
    clickText("Delete");
    EXPECT_TRUE(pressKey(keys::BACK));

    EXPECT_TRUE(showsSetupView());
    // Had the attempts above stored anything, it would show after the restart.
    restart();
    EXPECT_EQ(driven(), chosen);
}

TEST_F(TractorSetup, OnlyTheRowsOfFactoryPresetsAreGreyAlsoWhenRowsAreReused) {
    clickText("New");
    int presetRows = 0;
    for (const DrawItem& item : engine().drawList().stage.items) {
        if (!item.text) continue;
        // The asterisk marks a preset's name, but the label "*Factory Preset" begins with one too
        // and is not a row.
        const bool isPreset = item.text->text().starts_with('*') && item.text->text() != "*Factory Preset";
        presetRows += isPreset;
        EXPECT_EQ(item.text->glyphs().at(0).format.color == 0x777777, isPreset) << item.text->text();
    }
    // Without any preset row the loop would have proved nothing about them.
    EXPECT_GT(presetRows, 0);
    EXPECT_EQ(findText("[Custom]").size(), 2u) << "in the name field and in its row";
}

TEST_F(TractorSetup, ANameIsSavedOnItsOwnRowWhenAnotherRowIsClicked) {
    clickText("New");
    rename("[Custom]", "First");
    clickText("New");
    rename("[Custom]", "A name that is far too long for it");
    clickText("First");
    frames();

    EXPECT_EQ(driven().name, "First");
    restart();
    open();
    // "First" was the one chosen before the restart, so it is the one deleted and the other has to
    // remain.
    clickText("Delete");
    if constexpr (IS_MOBILE) clickText("Delete");
    EXPECT_FALSE(showsText("First"));
    ASSERT_TRUE(showsTextWith("A name that is"));
    const auto stored = Save::getTractors();
    ASSERT_EQ(stored.size(), 1u);
    // Cut to its first 25 characters.
    EXPECT_EQ(stored[0]->name, "A name that is far too lo");
}

TEST_F(TractorSetup, WhileTheStorageCannotBeWrittenEachStepWaitsForItOnceIsToldOfOnceAndIsWrittenLater) {
    clickText("New");
    memory.writes = hosts::MemoryStorage::Writes::FAIL; // as while another program holds the store for long
    memory.writeCount = 0;
    press(WHEELBASE, 1);
    frames(FRAMES_PER_SECOND);
    EXPECT_EQ(memory.writeCount, 1) << "each try waits for storage";
    EXPECT_TRUE(showsText("Not saved yet"));
    clickText("Close");
    press(WHEELBASE, 2);
    press(TURNING_DIAMETER, 1);
    frames(FRAMES_PER_SECOND);
    // One try for each step and none in between: 1 from before, 2 for the wheelbase and 1 for the
    // turning diameter.
    EXPECT_EQ(memory.writeCount, 4);
    EXPECT_FALSE(showsText("Not saved yet"));

    memory.writes = hosts::MemoryStorage::Writes::SUCCEED;
    frames(10 * FRAMES_PER_SECOND);
    const auto stored = Save::getTractors();
    ASSERT_EQ(stored.size(), 1u);
    // All three steps have arrived, though none could be written at the time: 20 + 3 * 0.5 = 21.5.
    EXPECT_EQ(stored[0]->wheelBase(), 21.5);
    EXPECT_EQ(stored[0]->minimumTurningDiameter(), 49);
    restart();
    ASSERT_EQ(Save::getTractors().size(), 1u);
    EXPECT_EQ(Save::getTractors()[0]->wheelBase(), 21.5);

    memory.writes = hosts::MemoryStorage::Writes::FAIL; // told again, since all had been written
    open();
    // Match 0 is the name field, so 1 is the tractor's row.
    clickText("[Custom]", 1);
    press(WHEELBASE, 1);
    frames(FRAMES_PER_SECOND / 2);
    EXPECT_TRUE(showsText("Not saved yet"));
}

TEST_F(TractorSetup, BackAnswersTheDeleteQuestionBeforeItLeavesTheScreen) {
    if constexpr (IS_WEB) GTEST_SKIP() << "Only the mobile edition asks";
    clickText("New");
    clickText("Delete");
    pressKey(keys::BACK);
    EXPECT_FALSE(showsText("Delete tractor?"));
    EXPECT_TRUE(showsText("Tractor Setup") && showsText("[Custom]"));
}

} // namespace
} // namespace quillane::app
