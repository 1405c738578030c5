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
        std::optional<bool> write(std::string_view, Rewrite, std::function<void(bool)>) override {
            return isWritten = true;
        }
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

TEST_F(StoreTest, MakesItsChangesAgainOnWhatAnotherProgramHasWrittenMeanwhile) {
    const auto append = [](std::string key, double number) {
        return [key, number](amf::TypedObject& data) {
            const amf::Array* list = data[key].as<amf::Array>();
            amf::Array longer = list ? *list : amf::Array();
            longer.emplace_back(number);
            Store::setIn(data, key, std::move(longer));
        };
    };
    for (const Writes writes : {Writes::SUCCEED, Writes::SUCCEED_LATE}) {
        SCOPED_TRACE(static_cast<int>(writes));
        memory.blocks.clear();
        memory.writes = writes;
        Store first("test"), second("test");
        first.set("a", 1.0);
        first.change(append("list", 1));
        second.set("b", 2.0);
        second.change(append("list", 2));
        const Store::ChangeId takenBack = second.change(append("list", 3));
        EXPECT_TRUE(first.flush());
        frames();
        second.takeBack(takenBack);
        EXPECT_TRUE(second.flush());
        frames();
        first.set("a", 3.0);
        first.flush();
        frames();

        const Store opened("test");
        EXPECT_EQ(stored("a"), 3);
        EXPECT_EQ(stored("b"), 2);
        EXPECT_EQ(opened.get("list"), amf::Value(amf::Array{1.0, 2.0}));
        EXPECT_EQ(first.get("list"), amf::Value(amf::Array{1.0})) << "what it shows stays its own";
        EXPECT_FALSE(first.isChanged() || second.isChanged());
    }
}

TEST_F(StoreTest, AsksToStartAfreshWhenTurnedBackToAfterAnotherProgramHasWritten) {
    Store first("test");
    first.set("a", 1.0);
    first.flush();
    Store second("test");
    first.set("a", 2.0); // not written yet
    engine().runtime().resume();
    EXPECT_FALSE(engine().runtime().isRestartRequested());
    second.set("a", 2.0); // which the first shows already
    second.flush();
    engine().runtime().resume();
    EXPECT_FALSE(engine().runtime().isRestartRequested());

    second.set("b", 1.0);
    second.flush();
    engine().runtime().resume();
    EXPECT_TRUE(engine().runtime().isRestartRequested());
    EXPECT_EQ(stored("a"), 2) << "what was not written before the restart";
    EXPECT_EQ(stored("b"), 1);
}

} // namespace
} // namespace quillane
