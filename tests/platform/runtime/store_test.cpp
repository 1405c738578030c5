/*
 * Tests a store that keeps changes in memory and writes them to a block, over a storage that can
 * be told to fail, to finish late or to refuse access. A test changes or flushes a store, runs
 * frames so that delayed writes, retries and notices can happen, and then opens a new store to see
 * what was really stored. Several stores on the same block stand for programs that write
 * independently. The chief rules are that a failed write stays pending, that an unreadable block
 * is kept aside before it is replaced, and that changes are made again on whatever storage holds
 * by then.
 */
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
        // A new store sees what was written, not what another store still has pending. A missing
        // key gives 0, so the tests store other numbers when they want to tell the two apart.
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
    // Setting the value that is there already is no change, so neither the flush nor the following
    // frames write.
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
        // A late failure is unknown when `flush` returns, so that call reports success and the
        // callback brings the news; an immediate failure is reported by the result, and the
        // callback stays silent.
        EXPECT_EQ(store.flush([&] { ++lateFailures; }), isLate);
        frames(5 * FRAMES_PER_SECOND);
        EXPECT_EQ(lateFailures, isLate);
        EXPECT_TRUE(store.isChanged());
        // Five seconds of failure may cost three attempts at most, so it does not try in each
        // frame.
        EXPECT_LE(memory.writeCount, 3);

        memory.writes = Writes::SUCCEED;
        // No new change or flush here: the retry alone must store the value.
        frames(10 * FRAMES_PER_SECOND);
        EXPECT_EQ(stored("a"), value);
    }
    EXPECT_TRUE(hasLogged("test could not be written"));
}

/// A change that appends the number to the list unless it holds it already.
Store::Change appending(std::string key, double number) {
    // The function can run more than once and on different data, first on what the store shows and
    // later on what storage holds. It therefore captures its values and checks for the number
    // first, so a repeat adds nothing.
    return [key, number](amf::TypedObject& data) {
        const amf::Array* list = data[key].as<amf::Array>();
        // Works on a copy and puts it in through `setIn`, leaving the present list as it is.
        amf::Array longer = list ? *list : amf::Array();
        if (std::find(longer.begin(), longer.end(), amf::Value(number)) == longer.end()) longer.emplace_back(number);
        Store::setIn(data, key, std::move(longer));
        return true;
    };
}

TEST_F(StoreTest, SetsAsideABlockThatIsDamagedAnywhereWhenItFirstWrites) {
    Store store("test");
    store.set("a", 1.0);
    // Its length is encoded as 70 * 2 + 1 = 141, which needs two bytes, so the loop below also
    // damages a length of that form.
    store.set("padding", std::string(70, 'x'));
    store.flush();
    const Bytes whole = memory.blocks["test"];
    ASSERT_EQ(amf::encode(amf::decode(whole)), whole) << "one value and nothing after it";

    // Damages the block at each position in two ways: one bit flipped, and everything from there
    // on cut off. Position 0 thus covers a block of no bytes at all.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes flipped = whole;
        flipped[at] ^= 1 << at % 8;
        for (const Bytes& damaged : {flipped, Bytes(whole.begin(), whole.begin() + at)}) {
            memory.blocks = {{"test", damaged}};
            Store opened("test");
            EXPECT_TRUE(opened.isEmpty()) << at;
            opened.set("b", 2.0);
            // Opening leaves the damaged block where it is; the first write moves it, byte for
            // byte, to "test.unreadable" and then stores the new value.
            EXPECT_TRUE(opened.flush()) << at;
            EXPECT_EQ(memory.blocks["test.unreadable"], damaged) << at;
            EXPECT_EQ(stored("b"), 2) << at;
        }
    }
    EXPECT_TRUE(hasLogged("test cannot be read: its checksum is wrong"));
    EXPECT_TRUE(hasLogged("test is set aside, since it cannot be read: it is cut short"));
}

TEST_F(StoreTest, SetsAsideABlockThatCannotBeReadAndOverwritesNoneThatItCouldNotSetAside) {
    Store first("test");
    first.set("a", 1.0);
    ASSERT_TRUE(first.flush());
    const Bytes readable = memory.blocks["test"];
    for (const bool isUnreadable : {false, true}) {
        SCOPED_TRACE(isUnreadable ? "unreadable" : "damaged");
        // One round has a block that is a byte short, the other a whole block that storage refuses
        // to read.
        const Bytes found = isUnreadable ? readable : Bytes(readable.begin(), readable.end() - 1);
        memory.blocks = {{"test", found}};
        if (isUnreadable) memory.unreadable = {"test"};
        memory.canSetAside = false;
        Store store("test");
        int told = 0;
        store.onSetAside([&](const auto&) { ++told; });
        EXPECT_TRUE(store.isEmpty());
        store.set("b", 2.0);
        // As long as the old block cannot be moved away the write has to fail, since going on
        // would destroy the one copy of it.
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(memory.blocks, (std::map<std::string, Bytes>{{"test", found}}));
        frames();
        EXPECT_EQ(told, 0) << "nothing has been set aside yet";

        memory.canSetAside = true;
        frames(11 * FRAMES_PER_SECOND); // in which it tries again
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(store.isChanged());
        EXPECT_EQ(memory.blocks["test.unreadable"], found);
        EXPECT_EQ(stored("b"), 2);
        EXPECT_EQ(stored("a"), 0) << "what the window did not have is kept in the block set aside, and only there";
    }
    EXPECT_TRUE(hasLogged("test is set aside, since it cannot be read: Permission denied"));
}

TEST_F(StoreTest, OnlyTheWriteThatFindsABlockDamagedSetsItAsideAndTellsWhereBetweenFrames) {
    for (const Writes writes : {Writes::SUCCEED, Writes::SUCCEED_LATE}) {
        SCOPED_TRACE(static_cast<int>(writes));
        memory.blocks.clear();
        memory.writes = writes;
        Store first("test"), second("test");
        std::vector<std::optional<std::string>> told;
        for (Store* store : {&first, &second}) {
            store->onSetAside([&](const std::optional<std::string>& keptAt) { told.push_back(keptAt); });
        }
        // Storage gets a good block first, which is then replaced by garbage behind the backs of
        // both stores.
        first.set("a", 1.0);
        first.flush();
        frames();
        memory.blocks["test"] = Bytes(50, 7);
        first.set("kept", 1.0);
        first.flush();
        EXPECT_TRUE(told.empty()) << "not in the middle of what the program does";
        frames();
        second.set("b", 2.0); // which finds the block that the first has written in place of the damaged one
        second.flush();
        frames();
        EXPECT_EQ(told, (std::vector<std::optional<std::string>>{"test.unreadable"}));
        EXPECT_EQ(memory.blocks.size(), 2u);
        EXPECT_EQ(memory.blocks["test.unreadable"], Bytes(50, 7));
        // 1 + 1 + 2: the first store writes back all that it shows, so "a" survives the damage
        // along with "kept", and the second adds "b" to that block.
        EXPECT_EQ(stored("a") + stored("kept") + stored("b"), 4);
    }
}

TEST_F(StoreTest, TellsSoonOfTheFirstFailureSinceAWriteHasWorkedThatCanBeTold) {
    Store store("test");
    int told = 0;
    bool canTell = false;
    // The result says whether the user could be told. While `canTell` is false it returns false
    // and the store has to ask again; once it returns true, later failures stay quiet until a
    // write has worked.
    store.onFailure([&] { return canTell && ++told; });
    memory.writes = Writes::FAIL;
    store.set("a", 1.0);
    EXPECT_FALSE(store.flush());
    frames(FRAMES_PER_SECOND / 2);
    canTell = true;
    store.set("a", 2.0);
    EXPECT_FALSE(store.flush());
    // Still 0 directly after the flush: the notice comes in a later frame and not from within the
    // call.
    EXPECT_EQ(told, 0);
    frames(FRAMES_PER_SECOND / 2);
    store.set("b", 2.0);
    EXPECT_FALSE(store.flush());
    frames(11 * FRAMES_PER_SECOND); // in which it tries again, and fails
    EXPECT_EQ(told, 1);

    memory.writes = Writes::FAIL_LATE;
    frames(11 * FRAMES_PER_SECOND);
    // Ends the writes that are still under way, so their failures are known here. They belong to
    // the same run of failures and are not told again.
    memory.endLateWrites();
    EXPECT_EQ(told, 1);
    memory.writes = Writes::SUCCEED;
    frames(11 * FRAMES_PER_SECOND);
    EXPECT_FALSE(store.isChanged());
    memory.writes = Writes::FAIL_LATE;
    store.set("c", 3.0);
    store.flush();
    memory.endLateWrites();
    frames(FRAMES_PER_SECOND / 2);
    EXPECT_EQ(told, 2) << "it has written since, so this failure is news";
}

TEST_F(StoreTest, MakesItsChangesAgainOnWhatAnotherProgramHasWrittenMeanwhile) {
    for (const Writes writes : {Writes::SUCCEED, Writes::SUCCEED_LATE}) {
        SCOPED_TRACE(static_cast<int>(writes));
        memory.blocks.clear();
        memory.writes = writes;
        Store first("test"), second("test");
        first.set("a", 1.0);
        // Neither store sees the other's change before writing. The second finds [1] in storage
        // and appends to that, giving [1, 2] instead of overwriting it with its own [2].
        first.change(appending("list", 1));
        second.set("b", 2.0);
        second.change(appending("list", 2));
        EXPECT_TRUE(first.flush());
        frames();
        EXPECT_TRUE(second.flush());
        frames();
        // Only this change is still pending, so only it is made on the stored data; "b" and the
        // longer list stay.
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

TEST_F(StoreTest, MakesAChangeOnceThoughAWriteThatTookPlaceWasReportedAsFailed) {
    Store store("test");
    // The data reaches storage although the store hears of a failure. The retry therefore meets a
    // list that already holds 1, and must not end with 1 twice.
    memory.writes = Writes::WRITE_AND_FAIL;
    store.change(appending("list", 1));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.isChanged());
    memory.writes = Writes::SUCCEED;
    frames(11 * FRAMES_PER_SECOND);
    EXPECT_FALSE(store.isChanged());
    EXPECT_EQ(Store("test").get("list"), amf::Value(amf::Array{1.0}));
    EXPECT_FALSE(store.isBehind()) << "it has stored what it shows";
}

TEST_F(StoreTest, RefusesAChangeThatFindsStorageNotAsItShowedItAndKnowsItIsBehind) {
    Store first("test");
    first.set("a", 1.0);
    first.flush();
    Store second("test");
    first.set("a", 2.0); // not written yet
    // A change that is pending elsewhere does not count; being behind means that storage differs
    // from what this store shows.
    EXPECT_FALSE(second.isBehind());
    second.set("a", 2.0); // which the first shows already
    second.flush();
    EXPECT_FALSE(first.isBehind());

    int refusals = 0;
    // Returning false refuses the change. It is accepted on what the first store shows, where "b"
    // has no value, and refused on storage, where the second has put 5.
    const auto ifStillOne = [](amf::TypedObject& data) {
        if (data["b"] != amf::Value()) return false;
        Store::setIn(data, "b", 1.0);
        return true;
    };
    second.set("b", 5.0);
    second.flush();
    EXPECT_TRUE(first.isBehind());
    first.change(ifStillOne, [&] { ++refusals; });
    // A refusal is no failed write: the flush succeeds, the callback runs once, and the 5 stays.
    // The first store remains behind, as it does not show that 5.
    EXPECT_TRUE(first.flush());
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(stored("b"), 5);
    EXPECT_TRUE(first.isBehind());
    EXPECT_FALSE(second.isBehind());
}

} // namespace
} // namespace quillane
