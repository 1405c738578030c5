/*
 * Checks on a real file system how blocks are written, set aside and locked, first with
 * FileStorage alone and then with a Store on top of it. A block is a file of its own name; beside
 * it stand a .lock file and, for what was set aside, .unreadable-1 and so on. A write takes the
 * lock, hands the stored block to a callback and puts the callback's result in its place as a
 * whole. The cases get in the way of these steps with a second storage, a held lock, links,
 * folders and a process killed half way.
 */
#include "hosts/common/file_storage.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/file_system.h"
#include "platform/runtime/store.h"
#include "support/engine_test.h"

namespace quillane::hosts {
namespace {

/// Writes the text whatever is stored, and sets that aside first if asked to.
bool put(FileStorage& storage, std::string_view name, ByteView contents, bool setsAside = false) {
    const auto rewrite = [&](const auto&) {
        return std::optional(IStorage::Rewritten{{contents.begin(), contents.end()}, setsAside});
    };
    return storage.write(name, rewrite, {}).value();
}

TEST(FileStorage, SetsBlocksAsideWithoutReplacingAnyOtherProgramsCopy) {
    const TemporaryFolder home;
    // None of these folders exists yet: reading finds no block, and the first write makes them.
    FileStorage storage(home / "not/made/yet");
    EXPECT_FALSE(storage.read("block"));
    ASSERT_TRUE(put(storage, "block", asBytes("first")));
    ASSERT_TRUE(put(storage, "block", asBytes("second"), true));
    writeFileAtomically(home / "not/made/yet/block.unreadable-2", asBytes("another's"));
    // Number 1 holds "first" and number 2 belongs to the other program, so "second" has to go to
    // 3.
    ASSERT_TRUE(put(storage, "block", asBytes("third"), true));
    for (const auto& [name, text] : {std::pair{"block", "third"},
                                     {"block.unreadable-1", "first"},
                                     {"block.unreadable-2", "another's"},
                                     {"block.unreadable-3", "second"}}) {
        EXPECT_EQ(asText(storage.read(name).value()), text) << name;
    }
}

TEST(FileStorage, GivesEachWriteTheBlockAsStoredByThenAndLeavesOneThatItIsNotGiven) {
    const TemporaryFolder home;
    FileStorage first(home.path()), second(home.path());
    std::vector<std::string> given;
    // Notes what it is given and writes the number of calls so far, so each write can tell which
    // one came before it.
    const auto count = [&](const IStorage::Found* stored) {
        given.emplace_back(stored ? asText(stored->all()) : "none");
        const std::string text = concat(given.size());
        return std::optional(IStorage::Rewritten{{text.begin(), text.end()}});
    };
    // Two storages take turns on one folder. The first finds the block that the second wrote, so
    // it cannot rely on a copy from its own last write.
    for (FileStorage* storage : {&first, &first, &second, &first}) EXPECT_TRUE(storage->write("block", count, {}));
    EXPECT_EQ(given, (std::vector<std::string>{"none", "1", "2", "3"}));
    EXPECT_FALSE(second.write("block", [](const auto&) { return std::optional<IStorage::Rewritten>(); }, {}).value());
    EXPECT_EQ(asText(second.read("block").value()), "4");

    std::filesystem::remove(home / "block");
    std::filesystem::create_directory(home / "block");
    given.clear();
    const auto setAside = [&](const IStorage::Found* stored) {
        auto rewritten = count(stored);
        rewritten->setsAside = true;
        return rewritten;
    };
    EXPECT_TRUE(first.write("block", setAside, {}));
    EXPECT_EQ(given, std::vector<std::string>{""}) << "what is no file cannot be read";
    EXPECT_TRUE(std::filesystem::is_directory(home / "block.unreadable-1"));
}

TEST(FileStorage, WaitsForAnotherProgramsLockOnlyForASecondAndThenNotUntilItHasHadItAgain) {
    const TemporaryFolder home;
    FileStorage storage(home.path());
    ASSERT_TRUE(put(storage, "block", asBytes("first")));
    // As a program that has been stopped in the middle of a write holds it: on a file open for writing, which is
    // what a lock on a network file system needs.
    const auto hold = [&] {
        // Opened without O_CREAT, as the write above has already made the lock file.
        const int held = ::open((home / "block.lock").c_str(), O_RDWR | O_CLOEXEC);
        // Zeroed, which makes the lock cover the whole file and leaves l_pid at 0, as an open file
        // description lock demands.
        struct flock whole {};
        whole.l_type = F_WRLCK;
        // Such a lock belongs to the open file and not to the process, so it shuts out the storage
        // in this same process. A plain F_SETLK lock would not.
        EXPECT_EQ(::fcntl(held, F_OFD_SETLK, &whole), 0);
        return held;
    };
    const auto timed = [](auto write) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(write());
        return std::chrono::steady_clock::now() - start;
    };
    int held = hold();
    const auto waited = timed([&] { return put(storage, "block", asBytes("second")); });
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::seconds(3));
    // After one wait in vain the storage must give up at once, or each further write would hold up
    // the program for another second.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(timed([&] { return put(storage, "block", asBytes("second")); }), std::chrono::milliseconds(100));
    }
    ::close(held);
    // Closing the descriptor has released the lock.
    EXPECT_TRUE(put(storage, "block", asBytes("third")));
    EXPECT_EQ(asText(storage.read("block").value()), "third");

    held = hold();
    EXPECT_GE(timed([&] { return put(storage, "block", asBytes("fourth")); }), std::chrono::milliseconds(900))
        << "it waits again once it has had the lock";
    ::close(held);
}

TEST(FileStorage, WritesThroughALinkAndKeepsIt) {
    const TemporaryFolder home;
    std::filesystem::create_directories(home / "elsewhere");
    std::filesystem::create_directories(home / "store");
    // The path is relative to the link's own folder, and what it names does not exist before the
    // first write. The second write replaces a file that is there. Renaming a new file onto the
    // link itself would do away with the link.
    std::filesystem::create_symlink("../elsewhere/kept", home / "store/block");
    FileStorage storage(home / "store");
    for (const char* text : {"first", "second"}) ASSERT_TRUE(put(storage, "block", asBytes(text)));
    EXPECT_TRUE(std::filesystem::is_symlink(home / "store/block"));
    EXPECT_EQ(asText(readFile(home / "elsewhere/kept", 100)), "second");
}

/// A store kept on disk, as the program keeps it.
class StoreOnDisk : public EngineTest {
protected:
    StoreOnDisk() {
        stopEngine();
        storage = &files;
        startEngine();
    }
    // Stops the engine here because files and home are destroyed right after this body, before the
    // base class.
    ~StoreOnDisk() override { stopEngine(); }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const FileEntry& entry : FileEntry(home.path()).listing()) names.emplace_back(entry.name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before files, which needs its path and is destroyed first.
    TemporaryFolder home;
    FileStorage files{home.path()};
};

TEST_F(StoreOnDisk, SetsAsideAStoreTooLargeToBeReadAndGoesOnSaving) {
    writeFileAtomically(home / "test", asBytes("a store of long replays"));
    std::filesystem::resize_file(home / "test", std::uintmax_t{1100} << 20); // that takes no room on the disk
    Store store("test");
    std::vector<std::optional<std::string>> told;
    store.onSetAside([&](const std::optional<std::string>& keptAt) { told.push_back(keptAt); });
    store.set("a", 1.0);
    EXPECT_TRUE(store.flush());
    frames();
    EXPECT_EQ(told, (std::vector<std::optional<std::string>>{home / "test.unreadable-1"})) << "where it is kept";
    // No half-written file may be left beside these three.
    EXPECT_EQ(names(), (std::vector<std::string>{"test", "test.lock", "test.unreadable-1"}));
    EXPECT_EQ(std::filesystem::file_size(home / "test.unreadable-1"), std::uintmax_t{1100} << 20);
    EXPECT_EQ(Store("test").get("a"), amf::Value(1.0));
}

TEST_F(StoreOnDisk, SetsAsideWhatStandsInThePlaceOfTheLockAndMakesNothingElsewhere) {
    const struct {
        std::string_view what;
        std::function<void()> make;
    } cases[] = {
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(home / "elsewhere", home / "test.lock"); }},
        {"a link to a file", [&] { std::filesystem::create_symlink("test", home / "test.lock"); }},
        {"a folder", [&] { std::filesystem::create_directories(home / "test.lock/inside"); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo((home / "test.lock").c_str(), 0666), 0); }},
    };
    Store store("test");
    store.onSetAside([](const auto&) { ADD_FAILURE() << "a lock holds nothing to tell of"; });
    double value = 0;
    for (const auto& unusable : cases) {
        SCOPED_TRACE(unusable.what);
        // Clears the lock file that the last round made. In the first round there is nothing to
        // remove, which is no error.
        std::filesystem::remove(home / "test.lock");
        unusable.make();
        // A new value in each round gives flush() something to write.
        store.set("a", ++value);
        EXPECT_TRUE(store.flush());
        frames();
        EXPECT_EQ(Store("test").get("a"), amf::Value(value));
        // symlink_status looks at the entry itself. Following links would take the one to "test"
        // for a regular file, and below the one that leads nowhere for no entry at all.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(home / "test.lock")));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(home / "test.lock.unreadable-1")));
        // Creating the lock through the link that leads nowhere would have made this file.
        EXPECT_FALSE(std::filesystem::exists(home / "elsewhere"));
        // The folder has another inside, which a plain remove() would refuse. With the copy gone,
        // the next round gets number 1 again.
        std::filesystem::remove_all(home / "test.lock.unreadable-1");
        EXPECT_EQ(names(), (std::vector<std::string>{"test", "test.lock"}));
    }
}

TEST(FileStorageDeathTest, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldBlockAndNothingElse) {
    const TemporaryFolder home;
    FileStorage storage(home.path());
    put(storage, "block", asBytes("old"));
    const auto writeTooMuch = [&] {
        // A file may grow to 1000 bytes, so writing 5000 breaks off part of the way. The limit
        // stays in the child process that EXPECT_EXIT starts.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _Exit runs no destructors, so the child does not delete the folder that the parent still
        // looks into. Code 0 means that the write reported its failure.
        std::_Exit(put(storage, "block", Bytes(5000)) ? 1 : 0);
    };
    const auto fileCount = [&] { return FileEntry(home.path()).listing().size() - 1; }; // but the lock's

    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileCount(), 1u);

    // SIGXFSZ arrives when a write passes the limit. SIGKILL cannot be caught, so the process gets
    // no chance to tidy up after itself.
    const auto die = [](int) { std::raise(SIGKILL); };
    EXPECT_EXIT((std::signal(SIGXFSZ, die), writeTooMuch()), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileCount(), 1u);
    EXPECT_EQ(asText(FileStorage(home.path()).read("block").value()), "old");
}

} // namespace
} // namespace quillane::hosts
