/*
 * Checks that clearing up unfinished exports touches only folders noted by an absolute path.
 * Leftover files are planted in four folders, the notes name each folder in some form, and only
 * the one noted in full may lose its file.
 */
#include "hosts/common/system.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/runtime/file_system.h"
#include "support/engine_test.h"

namespace quillane::hosts {
namespace {

TEST(System, TidiesOnlyTheFoldersNotedWhole) {
    const TemporaryFolder home;
    const std::string notes = home / "export-folders";
    // Each entry ends in a NUL. Three of the four are relative and must be ignored.
    writeFileAtomically(notes, asBytes(concat(".", '\0', "inside", '\0', home / "noted", '\0', "..", '\0')));
    const std::string left = "/.quillane-unfinished-1";
    for (const char* folder : {"noted", "working", "working/inside"}) {
        std::filesystem::create_directories(home / folder);
        ::close(::creat((home / folder + left).c_str(), 0666)); // and not by a write, which would tidy the folder
    }
    ::close(::creat((home.path() + left).c_str(), 0666));
    const std::filesystem::path started = std::filesystem::current_path();
    // From here ".", "inside" and ".." would lead to real folders with leftovers, so following a
    // relative entry would delete a file that is checked below. The old working folder is put back
    // afterwards because the whole process shares it.
    std::filesystem::current_path(home / "working");
    removeUnfinishedExports(notes);
    std::filesystem::current_path(started);

    EXPECT_FALSE(std::filesystem::exists(home / "noted" + left));
    for (const std::string& folder : {home.path(), home / "working", home / "working/inside"}) {
        EXPECT_TRUE(std::filesystem::exists(folder + left)) << folder;
    }
}

} // namespace
} // namespace quillane::hosts
