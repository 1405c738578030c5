#include "platform/runtime/store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/runtime.h"

namespace quillane::inline runtime {

namespace {

constexpr double FLUSH_DELAY = 500;    // milliseconds
constexpr double RETRY_DELAY = 10'000; // milliseconds
/// Within which a failure that is told to the caller of a flush keeps another from being told beside it.
constexpr double TOLD_FAILURE_SPAN = 250; // milliseconds

using Checksum = std::uint64_t;
static_assert(std::endian::native == std::endian::little, "the checksum reads and writes whole words");

/// Notices damage, not forgery. Every step can be undone, so a change within one word always shows, and four
/// independent lanes keep up with memory: a store full of long replays has megabytes to cover at every flush.
Checksum checksumOf(ByteView bytes) {
    const auto mix = [](Checksum sum, Checksum word) {
        sum = (sum ^ word) * 0x9E3779B97F4A7C15;
        return sum ^ sum >> 29;
    };
    std::array<Checksum, 4> lanes{1, 2, 3, 4};
    const auto addBlock = [&](const std::uint8_t* block, std::size_t size) {
        std::array<Checksum, 4> words{};
        std::memcpy(words.data(), block, size);
        lanes = {mix(lanes[0], words[0]), mix(lanes[1], words[1]), mix(lanes[2], words[2]), mix(lanes[3], words[3])};
    };
    const std::size_t rest = bytes.size() % sizeof lanes;
    for (std::size_t at = 0; at < bytes.size() - rest; at += sizeof lanes) addBlock(&bytes[at], sizeof lanes);
    if (rest > 0) addBlock(bytes.last(rest).data(), rest);

    Checksum sum = bytes.size();
    for (const Checksum lane : lanes) sum = mix(sum, lane);
    return sum;
}

/// What tells one block from another.
Checksum checksumIn(ByteView block) {
    Checksum checksum = 0;
    if (block.size() >= sizeof checksum)
        std::memcpy(&checksum, &block[block.size() - sizeof checksum], sizeof checksum);
    return checksum;
}

Bytes encodeBlock(const amf::TypedObject& data) {
    amf::TypedObject root;
    root.members.push_back({"data", data});
    root.members.push_back({"checksum", std::make_shared<const Bytes>(sizeof(Checksum))});
    Bytes block = amf::encode(std::move(root));
    Store::seal(block);
    return block;
}

amf::TypedObject decodeBlock(ByteView block) {
    if (block.size() < sizeof(Checksum)) throw FormatError("it is cut short");
    if (checksumIn(block) != checksumOf(block.first(block.size() - sizeof(Checksum)))) {
        throw FormatError("its checksum is wrong");
    }

    const amf::Value root = amf::decode(block);
    const auto* object = root.as<amf::TypedObject>();
    const auto* data = object ? (*object)["data"].as<amf::TypedObject>() : nullptr;
    if (!data) throw FormatError("it holds no data");
    return *data;
}

} // namespace

Store::Store(std::string name) : name_(std::move(name)) {
    open();
    nativeWindow().listen(Runtime::SUSPENDING, this, [this] { flush(); });
    // So that it is written when the application looks whether to start afresh.
    nativeWindow().listen(Runtime::RESUMING, this, [this] { flush(); });
}

void Store::seal(Bytes& block) {
    if (block.size() < sizeof(Checksum)) return;
    const std::size_t covered = block.size() - sizeof(Checksum);
    const Checksum checksum = checksumOf(ByteView(block).first(covered));
    std::memcpy(&block[covered], &checksum, sizeof checksum);
}

void Store::setIn(amf::TypedObject& data, std::string_view key, amf::Value value) {
    const auto known = std::find_if(data.members.begin(), data.members.end(),
                                    [key](const amf::Member& member) { return member.name == key; });
    if (known != data.members.end()) {
        known->value = std::move(value);
    } else {
        data.members.push_back({std::string(key), std::move(value)});
    }
}

/// A block that cannot be read leaves the store empty, and the first write sets it aside.
void Store::open() {
    try {
        if (const std::optional<Bytes> block = host().storage.read(name_)) takeStored(IStorage::FoundBytes(*block));
    } catch (const Error& error) {
        trace("The store ", name_, " cannot be read: ", error.what());
    }
    data_ = stored_;
}

void Store::takeStored(const IStorage::Found& block) {
    const Checksum checksum = checksumIn(block.last(sizeof(Checksum)));
    if (checksum != 0 && checksum == storedChecksum_) return; // it knows this one, and need not read it all
    stored_ = decodeBlock(block.all());
    storedChecksum_ = checksum;
}

bool Store::isBehind() {
    try {
        if (const std::optional<Bytes> block = host().storage.read(name_)) takeStored(IStorage::FoundBytes(*block));
    } catch (const Error&) {
        // It is for the next write to set aside, and what this program shows is all that can be kept of it.
    }
    return !amf::haveSameContents(storedWithChanges(), data_);
}

void Store::follow(std::string_view key) {
    setIn(data_, key, storedWithChanges()[key]);
}

amf::TypedObject Store::storedWithChanges() const {
    amf::TypedObject next = stored_;
    for (const Pending& pending : changes_) pending.change(next);
    return next;
}

void Store::set(std::string_view key, amf::Value value) {
    if (get(key) == value) return;
    change([key = std::string(key), value = std::move(value)](amf::TypedObject& data) {
        setIn(data, key, value);
        return true;
    });
}

void Store::change(Change change, std::function<void()> onRefused, std::function<void()> onWritten) {
    change(data_);
    changes_.push_back({++lastChange_, std::move(change), std::move(onRefused), std::move(onWritten)});
    isFailureLogged_ = false;
    // One that comes of a failure, such as the undoing of a save that has failed, waits for the retry with it.
    if (!isFailureFresh_) flushAfter(Timer::SOON);
}

bool Store::flush(std::function<void()> onLateFailure) {
    if (!isChanged()) return true;
    if (writing_) { // the host is still at an earlier write, and this one follows it
        isFlushWaiting_ = true;
        if (onLateFailure) waitingLateFailures_.push_back(std::move(onLateFailure));
        return true;
    }
    // Not emplace(): clang 14 finds a nested type with member initialisers not default-constructible.
    writing_ = Write();
    writing_->isTold = bool(onLateFailure);
    if (onLateFailure) writing_->onLateFailures.push_back(std::move(onLateFailure));
    const auto rewrite = [watched = Watched<Store>(this)](const IStorage::Found* stored) {
        return watched ? watched->rewrite(stored) : std::optional<IStorage::Rewritten>();
    };
    // At once, and not in a frame: a page that is being hidden runs none, and its last changes follow this write.
    const auto onLateEnd = [watched = Watched<Store>(this)](bool worked) {
        if (watched) watched->endWrite(worked);
    };
    const std::optional<bool> hasWorked = host().storage.write(name_, rewrite, onLateEnd);
    if (!hasWorked) return true;
    writing_->onLateFailures.clear(); // they are told by the result
    endWrite(*hasWorked);
    return *hasWorked;
}

std::optional<IStorage::Rewritten> Store::rewrite(const IStorage::Found* stored) {
    try {
        bool isDamaged = false;
        try {
            // A block that has gone is written again from what this program has.
            if (stored) takeStored(*stored);
        } catch (const ShortageError&) {
            throw; // which tells nothing of the block, and so fails only this write
        } catch (const Error& error) {
            // Damaged, or not to be read at all: a block that is too large, that may not be read or that the disk
            // fails to give. Left in place, it would make every write fail.
            trace("The store ", name_, " is set aside, since it cannot be read: ", error.what());
            isDamaged = true;
        }
        amf::TypedObject next = stored_;
        std::vector<ChangeId> refused;
        for (const Pending& pending : changes_) {
            if (!pending.change(next)) refused.push_back(pending.id);
        }
        Bytes block = encodeBlock(next);
        if (writing_) {
            *writing_ = {checksumIn(block),
                         std::move(next),
                         changes_.empty() ? 0 : changes_.back().id,
                         std::move(refused),
                         std::move(writing_->onLateFailures),
                         writing_->isTold};
        }
        IStorage::Rewritten rewritten{std::move(block), isDamaged};
        if (isDamaged) {
            rewritten.onSetAside = [watched = Watched<Store>(this)](const std::optional<std::string>& keptAt) {
                if (watched) watched->onBlockSetAside(keptAt);
            };
        }
        return rewritten;
    } catch (const std::exception& error) {
        trace(error.what()); // too large for the format, or for memory
    }
    return std::nullopt;
}

/// Within the write, which may still fail.
void Store::onBlockSetAside(const std::optional<std::string>& keptAt) {
    trace("The store ", name_, " is kept aside", keptAt ? concat(" as ", *keptAt) : "");
    post(this, [this, keptAt] {
        if (onSetAside_) onSetAside_(keptAt);
    });
}

void Store::endWrite(bool hasWorked) {
    if (!writing_) return;
    Write written = std::move(*writing_);
    writing_.reset();
    if (hasWorked && written.checksum != 0) {
        hasFailed_ = isFailureTold_ = false;
        stored_ = std::move(written.data);
        storedChecksum_ = written.checksum;
        while (!changes_.empty() && changes_.front().id <= written.lastChange) {
            const Pending done = std::move(changes_.front());
            changes_.erase(changes_.begin());
            const bool isRefused =
                std::find(written.refused.begin(), written.refused.end(), done.id) != written.refused.end();
            const auto& onEnd = isRefused ? done.onRefused : done.onWritten;
            if (onEnd) onEnd();
        }
    } else {
        onWriteFailed(written.isTold);
        for (const auto& onLateFailure : written.onLateFailures) onLateFailure();
    }
    if (std::exchange(isFlushWaiting_, false)) {
        if (waitingLateFailures_.empty()) {
            flush();
            return;
        }
        const auto failLate = [onLateFailures = std::exchange(waitingLateFailures_, {})] {
            for (const auto& onLateFailure : onLateFailures) onLateFailure();
        };
        if (!flush(failLate)) failLate();
    }
}

void Store::onWriteFailed(bool isTold) {
    if (!std::exchange(isFailureLogged_, true)) trace("The store ", name_, " could not be written");
    hasFailed_ = true;
    // Not beside a failure that its caller tells of, such as a replay's save, whichever ends first.
    if (isTold) {
        ++toldFailureCount_;
        setTimeout(this, TOLD_FAILURE_SPAN, [this] { --toldFailureCount_; });
    } else if (!std::exchange(isFailureTold_, true)) {
        setTimeout(this, TOLD_FAILURE_SPAN, [this] {
            // Nor once it has written since.
            isFailureTold_ = hasFailed_ && toldFailureCount_ == 0 && onFailure_ && onFailure_();
        });
    }
    // What the write held waits for the retry, rather than for the flush that was due within a second: under a lock
    // that another program keeps, each try waits for it, and one change is to wait once. A later change is due again.
    isFlushDueSoon_ = false;
    ++failureCount_;
    if (!std::exchange(isFailureFresh_, true)) setTimeout(this, 0, [this] { isFailureFresh_ = false; });
    flushAfter(Timer::RETRY);
}

void Store::flushAfter(Timer timer) {
    if (std::exchange(isDue(timer), true)) return;
    const double delay = timer == Timer::SOON ? FLUSH_DELAY : RETRY_DELAY;
    setTimeout(this, delay, [this, timer, failures = failureCount_] {
        // A failure meanwhile has put off what a flush due soon was for to the retry.
        if (timer == Timer::SOON && failures != failureCount_) return;
        isDue(timer) = false;
        flush();
    });
}

} // namespace quillane::inline runtime
