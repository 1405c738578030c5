/*
 * Checks what the user is told when the store cannot be read or written, using a memory store that
 * can be filled with damaged bytes or made to fail. Alerts are counted by title, so one shown
 * twice fails as surely as one not shown. Writes and later tries need time, so frames have to pass
 * before a result is checked.
 */
#include "app/save.h"
#include "journeys/journey.h"

namespace quillane::app {
namespace {

using Writes = hosts::MemoryStorage::Writes;

constexpr std::string_view UNREADABLE = "Saved data could not be read", UNWRITTEN = "Not saved yet";

struct StoreNotices : Journey {
    int alertsTitled(std::string_view title) { return static_cast<int>(findText(title).size()); }
};

TEST_F(StoreNotices, AStoreThatCannotBeReadIsToldOfOnceWithWhereItIsKept) {
    memory.blocks[std::string(Save::SAVE_NAME)] = Bytes(100, 7);
    start(); // whose first write has set it aside
    EXPECT_EQ(alertsTitled(UNREADABLE), 1);
    EXPECT_TRUE(showsTextWith("in the file Orvessa.unreadable."));
    clickText("Close");
    EXPECT_TRUE(showsSetupView());

    // Another window that damages the store meanwhile: the next write finds it so.
    memory.blocks[std::string(Save::SAVE_NAME)] = Bytes(100, 8);
    clickText("Truck");
    step("Top Speed:", 1);
    frames(FRAMES_PER_SECOND);
    EXPECT_EQ(alertsTitled(UNREADABLE), 1);
    // The second damaged store gets a longer name, so it does not replace the first one set aside.
    EXPECT_TRUE(showsTextWith("in the file Orvessa.unreadable.unreadable."));
    clickText("Close");
    restart();
    frames(FRAMES_PER_SECOND);
    EXPECT_EQ(alertsTitled(UNREADABLE), 0);
    EXPECT_EQ(Save::topSpeed(), 6);
}

TEST_F(StoreNotices, AChangeThatCannotBeWrittenIsToldOfOnceWhicheverControlMadeItAndIsWrittenLater) {
    start();
    const struct {
        std::string_view panel, label;
    } controls[] = {
        {"Truck", "Top Speed:"},
        {"Truck", "Trailer KCRA:"},
        {"Lot", "Maneuvering Space:"},
        {"Lot", "Parking Spot Width:"},
    };
    // Clicks only if the panel's own label is not in view, since a click on an open panel's button
    // would close it.
    const auto open = [&](std::string_view panel) {
        if (!showsText(panel == "Truck" ? "Top Speed:" : "Maneuvering Space:")) clickText(panel);
    };
    for (std::size_t first = 0; first < std::size(controls); ++first) {
        const auto& control = controls[first];
        // Wraps around, so the last control is followed by the first. Over the loop each control
        // is stepped up once and down once, and so ends where it began.
        const auto& next = controls[(first + 1) % std::size(controls)];
        SCOPED_TRACE(control.label);
        memory.writes = Writes::FAIL;
        open(control.panel);
        step(control.label, 1);
        frames(FRAMES_PER_SECOND);
        EXPECT_EQ(alertsTitled(UNWRITTEN), 1);
        clickText("Close");
        open(next.panel);
        step(next.label, -1);
        frames(FRAMES_PER_SECOND);
        EXPECT_EQ(alertsTitled(UNWRITTEN), 0) << "once until the store has written again";

        // Noted before the restart, after which the same value can only come from the store.
        const std::string shown = setting(next.label);
        memory.writes = Writes::SUCCEED;
        frames(11 * FRAMES_PER_SECOND); // in which the store tries again
        restart();
        open(next.panel);
        EXPECT_EQ(setting(next.label), shown);
    }
}

} // namespace
} // namespace quillane::app
