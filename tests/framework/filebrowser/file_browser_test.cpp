/*
 * Runs the file browser over a temporary folder that stands in for the device's documents. Each
 * test makes its entries with rising dates and compares listings as strings of names, so that the
 * order and the choice of entries are checked together. The later tests follow the history of
 * visited folders and the way to another folder when the wanted one is missing.
 */
#include "framework/filebrowser/file_browser.h"

#include <filesystem>

#include "platform/runtime/errors.h"
#include "support/engine_test.h"

namespace quillane::framework {
namespace {

namespace fs = std::filesystem;

std::string namesIn(const FileBrowser::Listing& listing) {
    std::string names;
    for (const FileEntry& entry : listing) names += concat(names.empty() ? "" : " ", entry.name());
    return names;
}

class FileBrowserTest : public EngineTest {
protected:
    FileBrowserTest() { device.documents = documents.path(); }

    /// Makes the entries, each newer than the one before. A folder ends in a slash.
    void make(std::initializer_list<std::string> names) {
        // Dates are set by hand, two seconds apart, so that sorting by date does not depend on how
        // quickly the entries are made.
        auto time = fs::file_time_type::clock::now();
        for (const std::string& name : names) {
            if (name.ends_with('/')) {
                // Makes one level only, so a parent has to come before its contents in the list.
                fs::create_directory(documents / name);
            } else {
                writeFileAtomically(documents / name, {});
            }
            fs::last_write_time(documents / name, time += std::chrono::seconds(2));
        }
    }

    TemporaryFolder documents;
};

// Names compare without regard to case, as lower case, since _x.A comes before apple.z. Folders
// come first in ascending order and last in descending, but are mixed with the files when sorting
// by date. By extension, b, which has no dot, falls between A and m.
TEST_F(FileBrowserTest, SortsByEachMode) {
    make({"Avocado.z", "zoo/", "1.m", "apple.z", "Box/", "b", "_x.A"});
    FileBrowser browser;
    EXPECT_EQ(browser.sortingMode(), SortingMode::FILE_NAME_ASCENDING);
    const std::pair<SortingMode, const char*> cases[] = {
        {SortingMode::FILE_NAME_ASCENDING, "Box zoo 1.m _x.A apple.z Avocado.z b"},
        {SortingMode::FILE_NAME_DESCENDING, "b Avocado.z apple.z _x.A 1.m zoo Box"},
        {SortingMode::EXTENSION_ASCENDING, "Box zoo _x.A b 1.m apple.z Avocado.z"},
        {SortingMode::EXTENSION_DESCENDING, "Avocado.z apple.z 1.m b _x.A zoo Box"},
        {SortingMode::DATE_ASCENDING, "Avocado.z zoo 1.m apple.z Box b _x.A"},
        {SortingMode::DATE_DESCENDING, "_x.A b Box apple.z 1.m zoo Avocado.z"},
    };
    for (const auto& [mode, names] : cases) {
        browser.setSortingMode(mode);
        EXPECT_EQ(namesIn(browser.getDirectoryListing()), names) << toString(mode);
    }
}

TEST_F(FileBrowserTest, FiltersByExtensionAndCopesWithOddEntries) {
    make({"Run.QLX", "notes.txt", "qlx", "\xFF\xFE.qlx", "sub/", "sub/rerun.qlx"});
    fs::create_symlink("nowhere", documents / "gone.qlx");
    // Leads back to the folder itself, so a search that followed it would never end or would find
    // files twice.
    fs::create_directory_symlink(documents.path(), documents / "loop");
    FileBrowser browser;
    std::vector<std::string> extensions{"TXT"};
    browser.addExtensionsToWhitelist(extensions);
    // The caller's own list is changed to lower case as well.
    EXPECT_EQ(extensions[0], "txt");
    // Replaces the list, so txt no longer counts, and the two spellings become one entry.
    browser.setWhitelistedExtensions({"Qlx", "QLX"});
    EXPECT_EQ(browser.whitelistedExtensions(), std::vector<std::string>{"qlx"});
    // Folders pass the filter. A file named qlx without a dot does not, while a dangling link and
    // a name that is not valid UTF-8 are listed like other files.
    EXPECT_EQ(namesIn(browser.getDirectoryListing()), "loop sub gone.qlx Run.QLX \xFF\xFE.qlx");

    EXPECT_EQ(namesIn(browser.search("run", true)), "rerun.qlx Run.QLX");
    // The third argument asks for the whole name, still in any case; the fourth, below, makes case
    // count, so that "run" finds rerun.qlx but not Run.QLX.
    EXPECT_EQ(namesIn(browser.search("run.qlx", true, true)), "Run.QLX");
    EXPECT_EQ(namesIn(browser.search("run", true, false, true)), "rerun.qlx");
}

TEST_F(FileBrowserTest, KeepsAHistoryAndAnnouncesOnlyRealMoves) {
    make({"a/", "a/file", "b/", "p/", "p/c/"});
    FileBrowser browser(documents / "a");
    std::string visits;
    browser.listen(FileBrowser::DIRECTORY_CHANGED, &browser, [&] { visits += browser.currentDirectory().name(); });

    EXPECT_THROW(browser.setCurrentDirectory(FileEntry(documents / "a/file")), IllegalOperationError);
    // With no history, back stays in place, announces nothing and lists the current folder.
    EXPECT_EQ(namesIn(browser.back()), "file");
    browser.setCurrentDirectory(FileEntry(documents / "b"));
    browser.back();
    EXPECT_TRUE(browser.isForwardAvailable());
    browser.setCurrentDirectory(FileEntry(documents / "p/c"));
    // Does nothing, because going to p/c has discarded the way forward to b.
    browser.forward();
    EXPECT_EQ(namesIn(browser.up()), "c");
    browser.back();
    browser.back();
    EXPECT_FALSE(browser.isBackAvailable());
    browser.forward();
    // The moves were to b, back to a, to p/c, up to p, back to c, back to a and forward to c.
    EXPECT_EQ(visits, "bacpcac");

    FileBrowser atRoot("/");
    atRoot.up();
    EXPECT_FALSE(atRoot.isUpAvailable() || atRoot.isBackAvailable());
}

TEST_F(FileBrowserTest, FallsBackOnAFolderThatExists) {
    make({"file", "a/", "a/b/"});
    EXPECT_EQ(FileBrowser(documents / "file").currentDirectory().nativePath(), documents.path());
    // The slash binds tighter than the plus, so the folder's path is joined to "file is not a
    // valid..." and gives the full message.
    EXPECT_TRUE(hasLogged("Warning: " + documents / "file is not a valid directory path! Using default directory."));

    FileBrowser browser(documents / "a/b");
    fs::remove_all(documents / "a");
    EXPECT_EQ(namesIn(browser.getDirectoryListing()), "");
    // The parent has been removed too, so up goes on to the nearest folder that exists.
    EXPECT_EQ(namesIn(browser.up()), "file");

    // A default folder that is missing gives way to its parent in the same manner.
    device.documents = documents / "a";
    EXPECT_EQ(FileBrowser().currentDirectory().nativePath(), documents.path());
}

} // namespace
} // namespace quillane::framework
