/*
 * Runs the program's file browser on a temporary documents folder, which the tests fill with real
 * files before they open the browser. The helpers press the import picture and read the listed
 * names back from the items in view, so the checks go by what a user would see. The tests follow
 * the folder history and the remembered folder, the two sort orders, names that are not valid
 * UTF-8, a folder that cannot be read, a long listing and a long path. In the web edition SetUp
 * skips them.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "journeys/replay_journey.h"

namespace quillane::app {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// Root can read any folder, so for a while it acts as nobody.
struct WithoutPrivileges {
    // seteuid leaves the saved user id alone, which is what lets the destructor go back to root.
    // Without root to begin with, the switch is skipped and the destructor sets the id that is
    // already in force.
    WithoutPrivileges() { EXPECT_TRUE(user != 0 || seteuid(65534) == 0); }
    ~WithoutPrivileges() { EXPECT_EQ(seteuid(user), 0); }
    // Initialised before the constructor's body, although declared below it, so it holds the id
    // from before the switch.
    uid_t user = geteuid();
};

class FileBrowsing : public ReplayJourney {
protected:
    void SetUp() override {
        if (IS_WEB) GTEST_SKIP() << "Only the mobile edition has a file browser";
    }

    void touchFile(const std::string& name, int hoursAgo = 0) {
        std::ofstream{documents / name};
        // Explicit ages keep the order by date definite, as files made in quick succession could
        // share a time.
        fs::last_write_time(documents / name, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }

    void openBrowser() {
        if (!showsList()) openList();
        clickPicture("ImportIcon", 0);
    }

    /// The names in view, from the top.
    std::vector<std::string> names() {
        // Keyed by height, so the names come out from top to bottom whatever order the view lists
        // them in.
        std::map<double, std::string> byPlace;
        std::vector<hosts::ViewItem> items = view();
        // Matches both "Sort by Date" and "Sorted by Date". What the view lists before this
        // heading, such as the path, is passed over, and without the heading the result is empty.
        const auto isHeading = [](const hosts::ViewItem& item) { return item.text.ends_with("by Date"); };
        for (auto item = std::find_if(items.begin(), items.end(), isHeading); item != items.end(); ++item) {
            // The heading itself goes through this test too, and only its place further right
            // keeps it out of the names.
            if (!item->text.empty() && item->box.x < 100) byPlace[item->box.y] = item->text;
        }
        std::vector<std::string> texts;
        for (const auto& [y, text] : byPlace) texts.push_back(text);
        return texts;
    }
};

TEST_F(FileBrowsing, MovesThroughFoldersAndRemembersWhereAFileWasChosen) {
    fs::create_directories(documents / "Class/Week 1");
    writeFileAtomically(documents / "Class/Run.QLX", encodeReplay(sample()));
    touchFile("notes.txt");
    openBrowser();
    EXPECT_TRUE(showsText(documents.path()));
    // notes.txt is not offered, being no replay.
    EXPECT_THAT(names(), ElementsAre("Class"));

    clickText("Class");
    // Folders come before files, or "Run.QLX" would stand first. Its capitals also show that the
    // ending is matched in either case.
    EXPECT_THAT(names(), ElementsAre("Week 1", "Run.QLX"));
    EXPECT_EQ(findPicture("FolderIcon").size(), 1u);
    clickText("Week 1");
    // The history starts as top, /Class, /Class/Week 1. The third Back has nowhere to go and stays
    // at the top. Up from /Class counts as a new visit and drops what lay ahead, so the Forward
    // after it does nothing and the last Back leads to /Class.
    for (const auto& [button, folder] : {std::pair{"BackButton", "/Class"},
                                         {"BackButton", ""},
                                         {"BackButton", ""},
                                         {"ForwardButton", "/Class"},
                                         {"UpButton", ""},
                                         {"ForwardButton", ""},
                                         {"BackButton", "/Class"}}) {
        clickPicture(button);
        EXPECT_TRUE(showsText(documents.path() + folder)) << button << " to " << folder;
    }

    // Cancelled while in /Class, which must not be remembered: the browser opens at the top again,
    // where "Class" can be clicked.
    clickText("Cancel");
    openBrowser();
    clickText("Class");
    clickText("Run.QLX");
    EXPECT_EQ(replayState(), ReplayState::PLAYING);
    EXPECT_FALSE(showsText("Cancel"));

    restart();
    openBrowser();
    EXPECT_TRUE(showsText(documents / "Class"));
    clickText("Cancel");
    fs::remove_all(documents / "Class");
    openBrowser();
    EXPECT_TRUE(showsText(documents.path()));
}

TEST_F(FileBrowsing, SortsByNameAndByDate) {
    touchFile("a.qlx", 2);
    touchFile("B.qlx", 1);
    touchFile("c.qlx", 3);
    openBrowser();
    // A heading reads "Sorted by" while its order is in force, and pressing it then reverses the
    // order. By name, B stands between a and c, so case is ignored. By date the newest comes
    // first: B is one hour old, a two, c three, hence "Bac".
    const std::tuple<const char*, const char*, const char*> presses[] = {
        {"Sorted by File Name", "cBa", "CaretDown"},
        {"Sort by Date", "Bac", "CaretDown"},
        {"Sorted by Date", "caB", "CaretUp"},
        {"Sort by File Name", "aBc", "CaretUp"},
    };
    for (const auto& [button, order, caret] : presses) {
        clickText(button);
        std::string initials;
        for (const std::string& name : names()) initials += name[0];
        EXPECT_EQ(initials, order) << button;
        EXPECT_EQ(findPicture(caret).size(), 1u) << button;
    }
}

TEST_F(FileBrowsing, CopesWithAnUnreadableFolderAndNamesThatAreNotText) {
    fs::create_directory(documents / "Locked");
    touchFile("Locked/hidden.qlx");
    fs::permissions(documents / "Locked", fs::perms::none);
    // The other user has to get into the documents folder itself, so that only Locked refuses.
    fs::permissions(documents.path(), fs::perms{0755});
    // The byte FF never occurs in UTF-8, and C3 needs a continuation byte where "(" follows. Both
    // show as U+FFFD, and the line break as a space.
    fs::create_directory(documents / "x\xFF\n");
    writeFileAtomically(documents / "x\xFF\n/\xC3(.qlx", encodeReplay(sample(std::nullopt)));
    openBrowser();
    {
        const WithoutPrivileges nobody;
        clickText("Locked");
        EXPECT_THAT(names(), IsEmpty());
        clickPicture("UpButton");
    }
    // Comes after the block, since nobody may not change a folder owned by another user.
    fs::permissions(documents / "Locked", fs::perms::owner_all);

    clickText("x\uFFFD ");
    clickText("\uFFFD(.qlx");
    EXPECT_EQ(storedName(0), "\uFFFD(.qlx");
    restart();
    openBrowser();
    // The remembered folder must keep its raw bytes across the restart, because the text shown for
    // it names no folder on disk.
    EXPECT_THAT(names(), ElementsAre("\uFFFD(.qlx"));
}

TEST_F(FileBrowsing, ScrollsThroughFiveThousandFiles) {
    for (int number = 10'000; number < 15'000; ++number) std::ofstream{documents / concat(number, ".qlx")};
    openBrowser();
    // Pulls the fourth row to where the first was, which moves the list up by three rows and 10000
    // out of view.
    drag(textBox("10003.qlx").center(), textBox("10000.qlx").center());
    EXPECT_FALSE(showsText("10000.qlx") || showsText("Import error"));
    // Far more than the list is long, so it has to stop at the last row.
    engine().turnWheel({0, 1e6});
    frames(60);
    EXPECT_EQ(names().back(), "14999.qlx");
    clickText("Sorted by File Name");
    // As only rows in view are read, this also shows that a new order starts from the top of the
    // list.
    EXPECT_EQ(names().front(), "14999.qlx");
}

TEST_F(FileBrowsing, KeepsALongPathAndCancelInSight) {
    const std::string wide(120, 'W');
    fs::create_directories(documents / wide + "/Inner");
    Save::setLastFileBrowseDirectory(documents / wide + "/Inner");
    openBrowser();
    EXPECT_TRUE(showsText("…/Inner"));
    engine().resizeWindow(2400, 1080);
    EXPECT_LT(textBox("Cancel").bottom(), mainStage().stageHeight());
}

} // namespace
} // namespace quillane::app
