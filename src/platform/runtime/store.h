// Values under keys that outlast the run, kept as one block of the host's storage.
//
// A change is written within a second, when the program is suspended, or at once by `flush`. A block that cannot be
// read is set aside and the store starts empty; it is never overwritten.
//
// Other programs may keep the same store, such as a second window of the program. Each change is therefore kept as
// what it does, until it is written, and each write makes the changes to the block as it is stored by then, so that
// none undoes another program's. What the program reads stays what it has opened and changed itself; when the user
// turns back to it after another has written, it is started afresh, so that all it shows comes from the store.
//
// The block is one AMF 3 object: {data: {key: value, ...}, checksum: 8 bytes}. The checksum ends the block and covers
// every byte before it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/amf/value.h"
#include "platform/runtime/host.h"
#include "platform/runtime/object.h"

namespace quillane::inline runtime {

class Store : public Object {
public:
    /// A change that depends only on the data that it is made to, so that it can be made again on other data.
    using Change = std::function<void(amf::TypedObject& data)>;
    using ChangeId = std::uint64_t;

    explicit Store(std::string name);

    /// Makes the last bytes of a block the checksum of the others.
    static void seal(Bytes& block);
    /// Adds the member, or replaces its value.
    static void setIn(amf::TypedObject& data, std::string_view key, amf::Value value);

    bool isEmpty() const { return data_.members.empty(); }
    /// Null for a key that is unset. The reference holds until the next change.
    const amf::Value& get(std::string_view key) const { return data_[key]; }
    /// Setting the value that a key already has is no change.
    void set(std::string_view key, amf::Value value);
    /// Makes the change, and tells how to take it back.
    ChangeId change(Change change);
    /// Undoes a change that has not been written yet, and keeps all others.
    void takeBack(ChangeId id);

    /// Whether there is anything that storage does not have yet.
    bool isChanged() const { return !changes_.empty() || isRewriteDue_; }

    /// Writes the store if it is changed, and returns whether that worked; it never throws. After a failure the store
    /// is still changed, and tries again now and then. If the host reports a failure only later, `onLateFailure` is
    /// called between frames.
    bool flush(std::function<void()> onLateFailure = {});

private:
    struct Write {
        std::uint64_t checksum = 0;
        amf::TypedObject data;
        ChangeId lastChange = 0;
        std::vector<std::function<void()>> onLateFailures;
    };

    void open();
    void onResuming();
    bool moveUnreadableAside();
    std::optional<Bytes> rewrite(const IStorage::Stored& stored);
    void endWrite(bool hasWorked);
    void onWriteFailed();
    void flushAfter(double milliseconds, bool& isDue);

    std::string name_;
    /// What storage holds, as far as this program knows, and its checksum; 0 for nothing.
    amf::TypedObject stored_;
    std::uint64_t storedChecksum_ = 0;
    /// The changes that storage may not have yet, oldest first.
    std::vector<std::pair<ChangeId, Change>> changes_;
    ChangeId lastChange_ = 0;
    /// What this program shows: the store as it was opened, with every change of its own and none of another's. So
    /// it stays as the vehicles and the settings that the program has read from it.
    amf::TypedObject data_;
    amf::TypedObject viewBase_; // without the changes
    bool isViewBehind_ = false; // storage has what others have changed

    /// One that the host has not finished, and the callers of the flushes that wait for it.
    std::optional<Write> writing_;
    std::vector<std::function<void()>> waitingLateFailures_;
    bool isFlushWaiting_ = false;
    bool isRestartDue_ = false; // once the write has worked
    /// A block that the host has said it could not write, and may have written all the same.
    std::uint64_t failedChecksum_ = 0;
    bool isRewriteDue_ = false;

    bool isUnreadableInTheWay_ = false;
    bool isFailureLogged_ = false; // since the last change
    bool isFlushDueSoon_ = false;
    bool isRetryDue_ = false;
};

} // namespace quillane::inline runtime
