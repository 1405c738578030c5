// Values under keys that outlast the run, kept as one block of the host's storage.
//
// A change is written within a second, when the program is suspended or resumed, or at once by `flush`. A block that
// cannot be read is set aside by the write that finds it, and the store goes on from what the program has; it is never
// overwritten.
//
// Other programs may keep the same store, such as a second window of the program. Each change is therefore kept as
// what it does, until it is written, and each write makes the changes to the block as it is stored by then, so that
// none undoes another program's. A change makes no difference the second time, so a write that is tried again, or that
// has been reported as failed and yet taken place, makes none twice. What the program reads stays what it has opened
// and changed itself: the application may start afresh when it is `isBehind`, so that all it shows comes from the
// store.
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
    /// A change that depends only on the data that it is made to, so that it can be made again on other data, and that
    /// makes no difference when it is made twice. It returns false, and leaves the data as they are, if it finds them
    /// not as the program showed them: such as a slot that another program has filled meanwhile.
    using Change = std::function<bool(amf::TypedObject& data)>;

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
    /// Makes the change. If a write finds storage not as the change expects, it is written all the same, as nothing,
    /// and `onRefused` is called; otherwise `onWritten`, once storage has it. A change that is to be undone is undone
    /// by another.
    void change(Change change, std::function<void()> onRefused = {}, std::function<void()> onWritten = {});
    /// Shows under the key what storage holds by the last write or read, with the changes that storage may not have
    /// yet: so that the program, told that a change was refused, shows what stands in its place.
    void follow(std::string_view key);

    /// Whether there is anything that storage does not have yet.
    bool isChanged() const { return !changes_.empty(); }
    /// Whether a write is under way, or due within a second for what is changed.
    bool isWriting() const { return writing_ || (isChanged() && isFlushDueSoon_); }
    /// Whether storage holds what this program does not show: what another program has written since, or less than a
    /// change of its own that it has refused. Reads the store again to find out.
    bool isBehind();

    /// Called soon after a write fails and none has been told of since one has worked, so that the user can
    /// be told once that a change is not saved yet. It returns whether it has told; if not, the next failure is told.
    /// The failure of a flush that was given `onLateFailure` is told to its caller, and so is not told here, nor is
    /// another beside it.
    void onFailure(std::function<bool()> tell) { onFailure_ = std::move(tell); }
    /// Called between frames each time that a write has set aside a block that it could not read, with where storage
    /// keeps it: so that the user, whose data are gone from view, learns where they went.
    void onSetAside(std::function<void(const std::optional<std::string>& keptAt)> tell) {
        onSetAside_ = std::move(tell);
    }

    /// Writes the store if it is changed, and returns whether that worked; it never throws. After a failure the store
    /// is still changed, and tries again now and then; what the failed write held, and what is changed as the failure
    /// is told, is not written within a second of its change as it is otherwise, so that one change waits for storage
    /// once. If the host reports a failure only later, `onLateFailure` is called between frames.
    bool flush(std::function<void()> onLateFailure = {});

private:
    using ChangeId = std::uint64_t;
    struct Pending {
        ChangeId id = 0;
        Change change;
        std::function<void()> onRefused, onWritten;
    };
    struct Write {
        std::uint64_t checksum = 0;
        amf::TypedObject data;
        ChangeId lastChange = 0;
        std::vector<ChangeId> refused;
        std::vector<std::function<void()>> onLateFailures;
        bool isTold = false; // a failure, to the caller of a flush that it is for
    };

    void open();
    /// Takes a block that another program has written as what storage holds. Throws a FormatError if it is damaged,
    /// an IoError if it cannot be read, and a ShortageError if it cannot be read now.
    void takeStored(const IStorage::Found& block);
    /// What storage holds by the last write or read, with the changes that it may not have yet.
    amf::TypedObject storedWithChanges() const;
    std::optional<IStorage::Rewritten> rewrite(const IStorage::Found* stored);
    void onBlockSetAside(const std::optional<std::string>& keptAt);
    void endWrite(bool hasWorked);
    void onWriteFailed(bool isTold);
    /// The timers that write the store: one due within a second of a change, and one that tries again after a failure.
    enum class Timer { SOON, RETRY };
    void flushAfter(Timer timer);
    bool& isDue(Timer timer) { return timer == Timer::SOON ? isFlushDueSoon_ : isRetryDue_; }

    std::string name_;
    /// What storage holds, as far as this program knows, and its checksum; 0 for nothing.
    amf::TypedObject stored_;
    std::uint64_t storedChecksum_ = 0;
    /// The changes that storage may not have yet, oldest first.
    std::vector<Pending> changes_;
    ChangeId lastChange_ = 0;
    /// What this program shows: the store as it was opened, with every change of its own and none of another's. So
    /// it stays as the vehicles and the settings that the program has read from it.
    amf::TypedObject data_;

    /// One that the host has not finished, and the callers of the flushes that wait for it.
    std::optional<Write> writing_;
    std::vector<std::function<void()>> waitingLateFailures_;
    bool isFlushWaiting_ = false;

    bool isFailureLogged_ = false; // since the last change
    bool hasFailed_ = false;       // since the last write that worked
    bool isFailureTold_ = false;   // since the last write that worked
    int toldFailureCount_ = 0;     // to callers, lately
    std::uint64_t failureCount_ = 0;
    bool isFailureFresh_ = false; // from a failed write until the timers run next
    bool isFlushDueSoon_ = false;
    bool isRetryDue_ = false;

    std::function<bool()> onFailure_;
    std::function<void(const std::optional<std::string>&)> onSetAside_;
};

} // namespace quillane::inline runtime
