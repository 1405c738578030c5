#include "hosts/common/file_storage.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/file_system.h"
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
    FileStorage storage(home / "not/made/yet");
    EXPECT_FALSE(storage.read("block"));
    ASSERT_TRUE(put(storage, "block", asBytes("first")));
    ASSERT_TRUE(put(storage, "block", asBytes("second"), true));
    writeFileAtomically(home / "not/made/yet/block.unreadable-2", asBytes("another's"));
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
    const auto count = [&](const IStorage::Found* stored) {
        given.emplace_back(stored ? asText(stored->all()) : "none");
        const std::string text = concat(given.size());
        return std::optional(IStorage::Rewritten{{text.begin(), text.end()}});
    };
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

TEST(FileStorage, WaitsForAnotherProgramsLockOnlyForASecond) {
    const TemporaryFolder home;
    FileStorage storage(home.path());
    ASSERT_TRUE(put(storage, "block", asBytes("first")));
    // As a program that has been stopped in the middle of a write holds it: on a file open for writing, which is
    // what a lock on a network file system needs.
    const int held = ::open((home / "block.lock").c_str(), O_RDWR | O_CLOEXEC);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &whole), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(put(storage, "block", asBytes("second")));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::seconds(3));
    ::close(held);
    EXPECT_TRUE(put(storage, "block", asBytes("third")));
    EXPECT_EQ(asText(storage.read("block").value()), "third");
}

TEST(FileStorage, WritesThroughALinkAndKeepsIt) {
    const TemporaryFolder home;
    std::filesystem::create_directories(home / "elsewhere");
    std::filesystem::create_directories(home / "store");
    std::filesystem::create_symlink("../elsewhere/kept", home / "store/block");
    FileStorage storage(home / "store");
    for (const char* text : {"first", "second"}) ASSERT_TRUE(put(storage, "block", asBytes(text)));
    EXPECT_TRUE(std::filesystem::is_symlink(home / "store/block"));
    EXPECT_EQ(asText(readFile(home / "elsewhere/kept", 100)), "second");
}

TEST(FileStorageDeathTest, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldBlockAndNothingElse) {
    const TemporaryFolder home;
    FileStorage storage(home.path());
    put(storage, "block", asBytes("old"));
    const auto writeTooMuch = [&] {
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::_Exit(put(storage, "block", Bytes(5000)) ? 1 : 0);
    };
    const auto fileCount = [&] { return FileEntry(home.path()).listing().size() - 1; }; // but the lock's

    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileCount(), 1u);

    const auto die = [](int) { std::raise(SIGKILL); };
    EXPECT_EXIT((std::signal(SIGXFSZ, die), writeTooMuch()), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileCount(), 1u);
    EXPECT_EQ(asText(FileStorage(home.path()).read("block").value()), "old");
}

} // namespace
} // namespace quillane::hosts
