/*
 * Checks paths, limited reads and all-or-nothing writes against a real temporary folder. The tests
 * list the folder after failed, killed or successful writes, since a leftover temporary file would
 * show up there. Other tests set up what a writer may meet: pipes, folders, links, and unfinished
 * files that another writer may still hold locked.
 */
#include "platform/runtime/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/runtime/errors.h"
#include "support/engine_test.h"

namespace quillane {
namespace {

TEST(FileSystem, AnEntryKnowsItsNameAndItsParent) {
    // The doubled slash, the "x/.." and the slash at the end are resolved from the text alone, as
    // nothing exists at this path. The extension is sought in the name only, so the dot in
    // "such.d" gives "README" none.
    const FileEntry entry("/no/such.d//x/../run.1.QLX/");
    EXPECT_EQ(entry.nativePath(), "/no/such.d/run.1.QLX");
    EXPECT_EQ(entry.name(), "run.1.QLX");
    EXPECT_EQ(entry.extension(), "QLX");
    EXPECT_FALSE(entry.exists());
    EXPECT_TRUE(entry.listing().empty());
    EXPECT_EQ(FileEntry("/no/such.d/README").extension(), "");

    const FileEntry root = entry.parent()->parent()->parent().value();
    EXPECT_EQ(root.nativePath(), "/");
    EXPECT_TRUE(root.isFolder());
    EXPECT_FALSE(root.parent());
}

TEST(FileSystem, ReadsOnlyRegularFilesWithinTheLimit) {
    const TemporaryFolder folder;
    writeFileAtomically(folder / "file", asBytes("12345"));
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(asText(readFile(folder / "file", 5)), "12345");
    // The limit is inclusive: five bytes pass at 5 and fail at 4. Opening a pipe that has no
    // writer would normally block, so a reader that waits would hang here.
    for (const std::string& path : {folder / "file", folder / "pipe", folder / "absent", folder.path()}) {
        EXPECT_THAT([&] { readFile(path, 4); }, testing::ThrowsMessage<IoError>(testing::HasSubstr(path)));
    }
    EXPECT_THROW(readFile("/dev/zero", 4), IoError);
}

TEST(FileSystem, AWriteLeavesTheWholeFileOrNothing) {
    const TemporaryFolder folder;
    // 255 bytes is the usual limit for a name, so a temporary name made by lengthening this one
    // would not fit. The second, shorter text shows that no tail of the first is left.
    const std::string longest = folder / std::string(255, 'n');
    writeFileAtomically(longest, asBytes("a longer text"));
    writeFileAtomically(longest, asBytes("short"));
    EXPECT_EQ(asText(readFile(longest, 100)), "short");

    std::filesystem::create_directory(folder / "taken");
    // The length 3 keeps the zero byte in the name; cut off there, the write would go to a file
    // "a".
    for (const std::string& path : {folder / "taken", folder / "absent/file", folder / std::string("a\0b", 3)}) {
        EXPECT_THROW(writeFileAtomically(path, asBytes("x")), IoError) << path;
    }
    // The long name and the folder "taken", with nothing left by the three failed writes.
    EXPECT_EQ(FileEntry(folder.path()).listing().size(), 2u);
}

TEST(FileSystemDeathTest, AWriteThatIsKilledLeavesNothingBehind) {
    const TemporaryFolder folder;
    const auto writeUntilKilled = [&] {
        // EXPECT_EXIT runs this in a process of its own, so the limit does not reach the other
        // tests. Writing 5000 bytes goes past 1000 and raises the signal, whose default action
        // kills the process in the middle of the write.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        writeFileAtomically(folder / "export.qlx", Bytes(5000));
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_TRUE(FileEntry(folder.path()).listing().empty());
}

TEST(FileSystem, RemovesWhatAnEarlierWriteLeftAndNothingElse) {
    const TemporaryFolder folder;
    // Just "-1" and "-3-kept" are to go: regular files, not locked, named by a number alone or a
    // number and "-kept". The others differ in name, in kind or by a lock.
    for (const char* name : {".quillane-unfinished-1", ".quillane-unfinished-2", ".quillane-unfinished-3-kept",
                             ".quillane-unfinished-4", ".quillane-unfinished-5x", ".quillane-unfinished-",
                             ".quillane-unfinished-notes", ".quillane-unfinished-6-kept.qlx"}) {
        ::close(::creat((folder / name).c_str(), 0666)); // and not by a write, which would tidy the folder
    }
    ASSERT_EQ(::mkfifo((folder / ".quillane-unfinished-7").c_str(), 0666), 0);
    std::filesystem::create_directory(folder / ".quillane-unfinished-8");
    // Its target is removed, yet the link itself stays.
    std::filesystem::create_symlink(".quillane-unfinished-1", folder / ".quillane-unfinished-9");
    // As a writer that is alive holds it, and as another program holds a record lock.
    const int held = ::open((folder / ".quillane-unfinished-2").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const int recorded = ::open((folder / ".quillane-unfinished-4").c_str(), O_RDWR | O_CLOEXEC);
    // Zeros mean from the start to the end of the file, and an open file description lock requires
    // a process id of 0.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(::fcntl(recorded, F_OFD_SETLK, &whole), 0);
    writeFileAtomically(folder / "export.qlx", asBytes("whole"));
    ::close(held);
    ::close(recorded);

    std::vector<std::string> names;
    for (const FileEntry& entry : FileEntry(folder.path()).listing()) names.emplace_back(entry.name());
    EXPECT_THAT(names, testing::UnorderedElementsAre(
                           ".quillane-unfinished-2", ".quillane-unfinished-4", ".quillane-unfinished-5x",
                           ".quillane-unfinished-", ".quillane-unfinished-notes", ".quillane-unfinished-6-kept.qlx",
                           ".quillane-unfinished-7", ".quillane-unfinished-8", ".quillane-unfinished-9", "export.qlx"));
}

TEST(FileSystem, AWriteToALinkReplacesWhatItLeadsTo) {
    const TemporaryFolder folder;
    // The target does not exist yet, so the first write creates it through the link and the second
    // replaces it; the link stays a link both times.
    std::filesystem::create_symlink("target", folder / "link");
    for (const char* text : {"first", "second"}) writeFileAtomically(folder / "link", asBytes(text));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(asText(readFile(folder / "target", 100)), "second");
}

} // namespace
} // namespace quillane
