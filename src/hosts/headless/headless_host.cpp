/*
 * Answers the program's requests from fields set beforehand, and notes in other fields what was
 * asked. The callbacks of dialogs, permission requests and e-mails go through `answer`, which runs
 * them at once or queues them for `giveHeldAnswers`. Storage is a map in memory whose writes can
 * fail or report late, and late reports wait in a similar queue for `endLateWrites`. In both
 * queues the outcome is already settled at the time of the request; only the telling of it waits.
 */
#include "hosts/headless/headless_host.h"

#include <stdexcept>
#include <utility>

#include "hosts/common/system.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

class FoundUnreadable final : public IStorage::Found {
public:
    Bytes last(std::size_t) const override { throw IoError("Permission denied"); }
    Bytes all() const override { throw IoError("Permission denied"); }
};

} // namespace

std::optional<Bytes> MemoryStorage::read(std::string_view name) {
    const auto block = blocks.find(std::string(name));
    if (block == blocks.end()) return std::nullopt;
    // Tested after the lookup, so a name that is marked unreadable but has no block reads as
    // absent.
    if (unreadable.contains(block->first)) throw IoError(concat("Cannot read ", name, ": Permission denied"));
    return block->second;
}

std::optional<bool> MemoryStorage::write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) {
    ++writeCount;
    if (writes == Writes::FAIL) return false;
    // Neither kind of failure calls `rewrite`, so the blocks stay as they are, though the attempt
    // is counted.
    if (writes == Writes::FAIL_LATE) {
        lateEnds_.push_back(std::bind_front(onLateEnd, false));
        return std::nullopt;
    }
    const auto found = blocks.find(std::string(name));
    const bool isFound = found != blocks.end(), isUnreadable = unreadable.contains(std::string(name));
    const FoundBytes readable(isFound ? ByteView(found->second) : ByteView());
    // The callback gets null for no block, an object that throws when read for an unreadable one,
    // and the bytes otherwise. The throwing object is a temporary that dies once `rewrite` has
    // returned, so the pointer must not be kept.
    const std::optional<Rewritten> rewritten = rewrite(!isFound       ? nullptr
                                                       : isUnreadable ? &static_cast<const Found&>(FoundUnreadable())
                                                                      : &readable);
    // A wish to set aside counts only if there is a block. Without one the write goes ahead even
    // when `canSetAside` is false.
    const bool isSetAside = rewritten && rewritten->setsAside && isFound;
    const bool isWritten = rewritten && (!isSetAside || canSetAside);
    if (isWritten) {
        if (isSetAside) {
            // Extracting the node lets its key change while the bytes stay put. If "a" and
            // "a.unreadable" are both in use, the old "a" ends up as "a.unreadable.unreadable".
            auto stored = blocks.extract(std::string(name));
            do stored.key() += ".unreadable";
            while (blocks.contains(stored.key()));
            // The mark follows the old bytes to their new name, so that the new contents can be
            // read under the old one.
            if (isUnreadable) unreadable.insert(stored.key());
            unreadable.erase(std::string(name));
            if (rewritten->onSetAside) rewritten->onSetAside(stored.key());
            blocks.insert(std::move(stored));
        }
        blocks[std::string(name)] = rewritten->bytes;
    }
    const bool hasWorked = isWritten && writes != Writes::WRITE_AND_FAIL;
    if (writes == Writes::SUCCEED_LATE) {
        // The block is already in place here; a read before the late end sees the new bytes.
        lateEnds_.push_back(std::bind_front(onLateEnd, hasWorked));
        return std::nullopt;
    }
    return hasWorked;
}

void MemoryStorage::endLateWrites() {
    // The list is emptied before the calls, so a callback that starts another late write adds to a
    // fresh list, and that one ends at the next call.
    for (const auto& end : std::exchange(lateEnds_, {})) {
        if (end) end();
    }
}

void HeadlessHost::setDiagonal(double inches) {
    // The sides are in the ratio 4 to 3, so 5 inches across give 4 by 3.
    screenInfo.inches = {inches * 4 / 5, inches * 3 / 5};
}

void HeadlessHost::answer(std::function<void()> give) {
    holdsAnswers ? heldAnswers_.push_back(std::move(give)) : give();
}

void HeadlessHost::giveHeldAnswers() {
    for (const auto& give : std::exchange(heldAnswers_, {})) give();
}

Bytes HeadlessHost::readApplicationFile(std::string_view name) {
    return readDataFile(applicationFolder, name);
}

void HeadlessHost::requestStoragePermission(std::function<void(bool)> onAnswer) {
    // The permission changes at once, even if the answer is held back.
    hasPermission = grantsPermission;
    answer(std::bind_front(onAnswer, hasPermission));
}

void HeadlessHost::saveWithDialog(Bytes contents, const std::string& defaultName, std::function<void(Outcome)> onEnd) {
    dialogs.push_back(defaultName);
    // A pick serves one dialog. The next one is cancelled unless `nextPick` is set again.
    const std::optional<std::string> path = std::exchange(nextPick, std::nullopt);
    // The file is saved while the arguments are bound, so it is handled before a held answer is
    // given.
    answer(std::bind_front(onEnd, path ? saveChosenFile(*path, contents, exportNotes, *this) : Outcome::CANCELLED));
}

void HeadlessHost::openWithDialog(const FileFilter& filter, std::size_t maxSize,
                                  std::function<void(OpenedFile)> onEnd) {
    dialogs.push_back(filter.pattern);
    const std::optional<std::string> path = std::exchange(nextPick, std::nullopt);
    answer(std::bind_front(onEnd, path ? openChosenFile(*path, maxSize, *this) : OpenedFile{}));
}

void HeadlessHost::composeEmail(const Email& email, std::function<void(bool)> onEnd) {
    // An e-mail that is not handed over is not noted either, and `onEnd` gets false.
    if (handsOverEmails) emails.push_back(email);
    answer(std::bind_front(onEnd, handsOverEmails));
}

bool HeadlessHost::canVibrate() const {
    if (vibrationCheckThrows) throw std::runtime_error("No vibration service");
    return vibrates;
}

void HeadlessHost::vibrate(int milliseconds) {
    if (vibrationThrows) throw std::runtime_error("The vibrator is busy");
    vibrations.push_back(milliseconds);
}

double HeadlessHost::wallClock() const {
    return systemTime();
}

void HeadlessHost::log(std::string_view line) {
    if (printsLog) return printLogLine(line);
    logLines.emplace_back(line);
}

} // namespace quillane::hosts
