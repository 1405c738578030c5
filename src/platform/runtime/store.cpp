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
    const std::size_t covered = block.size() - sizeof(Checksum);
    const Checksum checksum = checksumOf(block.first(covered));
    if (std::memcmp(&block[covered], &checksum, sizeof checksum) != 0) throw FormatError("its checksum is wrong");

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
}

void Store::seal(Bytes& block) {
    if (block.size() < sizeof(Checksum)) return;
    const std::size_t covered = block.size() - sizeof(Checksum);
    const Checksum checksum = checksumOf(ByteView(block).first(covered));
    std::memcpy(&block[covered], &checksum, sizeof checksum);
}

void Store::open() {
    try {
        if (const std::optional<Bytes> block = host().storage.read(name_)) data_ = decodeBlock(*block);
    } catch (const Error& error) {
        trace("The store ", name_, " cannot be read: ", error.what());
        isUnreadableInTheWay_ = true;
        moveUnreadableAside();
    }
}

bool Store::moveUnreadableAside() {
    if (!isUnreadableInTheWay_) return true;
    const std::optional<std::string> newName = host().storage.setAside(name_);
    if (!newName) return false;
    trace("The store ", name_, " has been set aside as ", *newName);
    isUnreadableInTheWay_ = false;
    return true;
}

void Store::set(std::string_view key, amf::Value value) {
    if (get(key) == value) return;
    const auto known = std::find_if(data_.members.begin(), data_.members.end(),
                                    [key](const amf::Member& member) { return member.name == key; });
    if (known != data_.members.end()) {
        known->value = std::move(value);
    } else {
        data_.members.push_back({std::string(key), std::move(value)});
    }
    markChanged();
}

void Store::clear() {
    if (isEmpty()) return;
    data_.members.clear();
    markChanged();
}

bool Store::flush(std::function<void()> onLateFailure) {
    if (!isChanged_) return true;
    const auto failLate = reply(this, [this, onLateFailure] {
        onWriteFailed();
        if (onLateFailure) onLateFailure();
    });
    try {
        isChanged_ = !(moveUnreadableAside() && host().storage.write(name_, encodeBlock(data_), failLate));
    } catch (const std::exception& error) {
        trace(error.what()); // too large for the format, or for memory
    }
    if (isChanged_) onWriteFailed();
    return !isChanged_;
}

void Store::markChanged() {
    isChanged_ = true;
    isFailureLogged_ = false;
    flushAfter(FLUSH_DELAY, isFlushDueSoon_);
}

void Store::onWriteFailed() {
    isChanged_ = true;
    if (!std::exchange(isFailureLogged_, true)) trace("The store ", name_, " could not be written");
    flushAfter(RETRY_DELAY, isRetryDue_);
}

void Store::flushAfter(double milliseconds, bool& isDue) {
    if (std::exchange(isDue, true)) return;
    setTimeout(this, milliseconds, [this, &isDue] {
        isDue = false;
        flush();
    });
}

} // namespace quillane::inline runtime
