// Values under keys that outlast the run, kept as one block of the host's storage.
//
// A change is written within a second, when the program is suspended, or at once by `flush`. A block that cannot be
// read is set aside and the store starts empty; it is never overwritten.
//
// The block is one AMF 3 object: {data: {key: value, ...}, checksum: 8 bytes}. The checksum ends the block and covers
// every byte before it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/amf/value.h"
#include "platform/runtime/object.h"

namespace quillane::inline runtime {

class Store : public Object {
public:
    explicit Store(std::string name);

    /// Makes the last bytes of a block the checksum of the others.
    static void seal(Bytes& block);

    bool isEmpty() const { return data_.members.empty(); }
    /// Null for a key that is unset. The reference holds until the next change.
    const amf::Value& get(std::string_view key) const { return data_[key]; }
    /// Setting the value that a key already has is no change.
    void set(std::string_view key, amf::Value value);
    void clear();

    /// Whether there is anything that storage does not have yet.
    bool isChanged() const { return isChanged_; }

    /// Writes the store if it is changed, and returns whether that worked; it never throws. After a failure the store
    /// is still changed, and tries again now and then. If the host reports a failure only later, `onLateFailure` is
    /// called between frames.
    bool flush(std::function<void()> onLateFailure = {});

private:
    void open();
    bool moveUnreadableAside();
    void markChanged();
    void onWriteFailed();
    void flushAfter(double milliseconds, bool& isDue);

    std::string name_;
    amf::TypedObject data_;
    bool isChanged_ = false;
    bool isUnreadableInTheWay_ = false;
    bool isFailureLogged_ = false; // since the last change
    bool isFlushDueSoon_ = false;
    bool isRetryDue_ = false;
};

} // namespace quillane::inline runtime
