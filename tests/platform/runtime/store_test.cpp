#include "platform/runtime/store.h"

#include "platform/runtime/errors.h"
#include "support/engine_test.h"

namespace quillane {
namespace {

using Writes = hosts::MemoryStorage::Writes;

class StoreTest : public EngineTest {
protected:
    /// What a store that was opened now would have under the key.
    static double stored(std::string_view key) {
        const Store store("test");
        const double* number = store.get(key).as<double>();
        return number ? *number : 0;
    }
};

TEST_F(StoreTest, WritesChangesWithinASecondAndOnSuspendingAndNothingElse) {
    Store store("test");
    for (int frame = 1; frame <= FRAMES_PER_SECOND; ++frame) { // changes that keep coming must not put it off
        store.set("a", static_cast<double>(frame));
        frames();
    }
    EXPECT_GT(stored("a"), 0);
    EXPECT_LE(memory.writeCount, 2);

    store.set("b", 7.0);
    engine().runtime().suspend();
    EXPECT_EQ(stored("b"), 7);

    memory.writeCount = 0;
    store.set("b", 7.0);
    EXPECT_TRUE(store.flush());
    frames(120);
    EXPECT_EQ(memory.writeCount, 0);
}

TEST_F(StoreTest, StaysChangedAfterAFailureAndRetriesSeldom) {
    Store store("test");
    for (const Writes failure : {Writes::FAIL, Writes::FAIL_LATE}) {
        const bool isLate = failure == Writes::FAIL_LATE;
        const double value = isLate ? 2 : 1;
        int lateFailures = 0;
        memory.writes = failure;
        memory.writeCount = 0;
        store.set("a", value);
        EXPECT_EQ(store.flush([&] { ++lateFailures; }), isLate);
        frames(5 * FRAMES_PER_SECOND);
        EXPECT_EQ(lateFailures, isLate);
        EXPECT_TRUE(store.isChanged());
        EXPECT_LE(memory.writeCount, 3);

        memory.writes = Writes::SUCCEED;
        frames(10 * FRAMES_PER_SECOND);
        EXPECT_EQ(stored("a"), value);
    }
    EXPECT_TRUE(hasLogged("test could not be written"));
}

TEST_F(StoreTest, SetsAsideABlockThatIsDamagedAnywhere) {
    Store store("test");
    store.set("a", 1.0);
    store.set("padding", std::string(70, 'x'));
    store.flush();
    const Bytes whole = memory.blocks["test"];
    ASSERT_EQ(amf::encode(amf::decode(whole)), whole) << "one value and nothing after it";

    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes flipped = whole;
        flipped[at] ^= 1 << at % 8;
        for (const Bytes& damaged : {flipped, Bytes(whole.begin(), whole.begin() + at)}) {
            memory.blocks = {{"test", damaged}};
            EXPECT_TRUE(Store("test").isEmpty()) << at;
            EXPECT_EQ(memory.blocks, (std::map<std::string, Bytes>{{"test.unreadable", damaged}})) << at;
        }
    }
    EXPECT_TRUE(hasLogged("test cannot be read: its checksum is wrong"));
}

TEST_F(StoreTest, NeverOverwritesABlockThatItCouldNotSetAside) {
    struct Stuck : IStorage {
        std::optional<Bytes> read(std::string_view) override { throw IoError("denied"); }
        bool write(std::string_view, ByteView, std::function<void()>) override { return isWritten = true; }
        std::optional<std::string> setAside(std::string_view) override { return newName; }
        bool isWritten = false;
        std::optional<std::string> newName;
    } stuck;
    storage = &stuck;
    startEngine();
    {
        Store store("test");
        store.set("a", 1.0);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(stuck.isWritten);
        stuck.newName = "aside";
        EXPECT_TRUE(store.flush());
    }
    stopEngine();
}

} // namespace
} // namespace quillane
