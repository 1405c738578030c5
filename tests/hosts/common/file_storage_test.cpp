#include "hosts/common/file_storage.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/file_system.h"
#include "support/engine_test.h"

namespace quillane::hosts {
namespace {

/// Writes the text whatever is stored.
bool put(FileStorage& storage, std::string_view name, ByteView contents) {
    return storage.write(name, [&](const auto&) { return std::optional(Bytes(contents.begin(), contents.end())); }, {})
        .value();
}

TEST(FileStorage, SetsBlocksAsideWithoutLosingAny) {
    const TemporaryFolder home;
    FileStorage storage(home / "not/made/yet");
    std::vector<std::string> names;
    for (const char* text : {"first", "second"}) {
        EXPECT_FALSE(storage.read("block"));
        ASSERT_TRUE(put(storage, "block", asBytes(text)));
        names.push_back(storage.setAside("block").value());
    }
    EXPECT_EQ(asText(storage.read(names[0]).value()), "first");
    EXPECT_EQ(asText(storage.read(names[1]).value()), "second");
    EXPECT_FALSE(storage.setAside("block"));
}

TEST(FileStorage, GivesEachWriteTheBlockThatAnotherProgramHasStoredAndLeavesOneThatItIsNotGiven) {
    const TemporaryFolder home;
    FileStorage first(home.path()), second(home.path());
    std::vector<std::string> given;
    const auto count = [&](const IStorage::Stored& stored) {
        given.emplace_back(stored.isOwnWrite ? "own" : stored.bytes ? asText(*stored.bytes) : "none");
        const std::string text = concat(given.size());
        return std::optional(Bytes(text.begin(), text.end()));
    };
    for (FileStorage* storage : {&first, &first, &second, &first}) EXPECT_TRUE(storage->write("block", count, {}));
    EXPECT_EQ(given, (std::vector<std::string>{"none", "own", "2", "3"}));
    EXPECT_FALSE(second.write("block", [](const auto&) { return std::optional<Bytes>(); }, {}).value());
    EXPECT_EQ(asText(second.read("block").value()), "4");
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
    const auto fileCount = [&] { return FileEntry(home.path()).listing().size(); };

    EXPECT_EXIT(writeTooMuch(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(fileCount(), 1u);

    const auto die = [](int) { std::raise(SIGKILL); };
    EXPECT_EXIT((std::signal(SIGXFSZ, die), writeTooMuch()), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(fileCount(), 1u);
    EXPECT_EQ(asText(FileStorage(home.path()).read("block").value()), "old");
}

} // namespace
} // namespace quillane::hosts
