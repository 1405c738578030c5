/*
 * Hands each service on to a page object and converts arguments and answers between C++ and script
 * values. Most calls are a single step, but a storage write takes three: write keeps the rewrite
 * and asks the page to begin, the page calls rewriteBlock with what is stored, and the promise's
 * answer ends the write. rewrite_ and onSetAside_ carry the state between these steps and hold one
 * write at a time.
 */
#include "hosts/browser/page_services.h"

#include <string>
#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

PageServices::PageServices(const JsValue& page)
    : surface_(page["surface"]),
      textEntry_(page["textEntry"]),
      storage_(page["storage"]),
      files_(page["files"]),
      device_(page["device"]) {}

// The window

ScreenInfo PageServices::screen() const {
    const auto screen = device_.call<JsValue>("describeScreen");
    const auto density = screen["dotsPerInch"].as<double>();
    // Pixels divided by density: a width of 1920 at 96 dots per inch is 20 inches.
    return {.inches = {screen["width"].as<double>() / density, screen["height"].as<double>() / density},
            .dotsPerInch = density,
            .supportsTouch = screen["supportsTouch"].as<bool>()};
}

void PageServices::enterFullScreen() {
    surface_.call<void>("enterFullScreen");
}

void PageServices::setCursor(Cursor cursor) {
    const std::string name = cursor == Cursor::HAND ? "pointer" : cursor == Cursor::TEXT ? "text" : "default";
    surface_.call<void>("setCursor", name);
}

void PageServices::setTextEntry(const std::optional<TextEntry>& entry) {
    if (!entry) return textEntry_.call<void>("end");
    const Rect& area = entry->area;
    // Placed before it is shown, so that it does not appear at the area of an earlier entry.
    textEntry_.call<void>("place", area.x, area.y, area.width, area.height);
    textEntry_.call<void>("show", entry->text, entry->selection.begin, entry->selection.end);
}

void PageServices::setClipboardText(const std::string& text) {
    device_.call<void>("copy", text);
}

// The storage

namespace {

/// A block that the page cannot read, such as one whose file the browser has lost: it has no bytes to set aside.
class UnreadableBlock final : public IStorage::Found {
public:
    explicit UnreadableBlock(std::string reason) : reason_(std::move(reason)) {}
    // Throwing, rather than returning no bytes, lets a rewrite tell a lost block from an empty
    // one.
    Bytes last(std::size_t) const override { throw IoError(reason_); }
    Bytes all() const override { throw IoError(reason_); }

private:
    std::string reason_;
};

} // namespace

std::optional<Bytes> PageServices::read(std::string_view name) {
    const auto block = storage_.call<JsValue>("read", std::string(name));
    // Nothing stored under the name is an ordinary answer, while the two cases below are errors.
    if (block.isUndefined()) return std::nullopt;
    // Asked before the check for bytes, so that the page's own reason is the one reported.
    if (isUnreadable(block)) throw IoError(block["reason"].as<std::string>());
    if (!block.instanceof (JsValue::global("Uint8Array"))) throw IoError(concat(name, " does not hold bytes"));
    return bytesOf(block);
}

bool PageServices::isUnreadable(const JsValue& block) const {
    return storage_.call<bool>("isUnreadable", block);
}

std::optional<bool> PageServices::write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) {
    // Kept before the page is called, since rewriteBlock needs it while the write is under way.
    rewrite_ = std::move(rewrite);
    // Drops what an earlier write may have left, so that its callback cannot run for this one.
    onSetAside_ = {};
    const auto written = storage_.call<JsValue>("write", std::string(name));
    // The write has then failed at once, and onLateEnd is not called for it.
    if (written.isNull()) return false;
    whenResolved(written, [this, onLateEnd = std::move(onLateEnd)](const JsValue& hasWorked) {
        rewrite_ = {};
        // In the same transaction as the block written: so it has been set aside only if that has worked.
        const auto onSetAside = std::exchange(onSetAside_, {});
        // There is no path to tell, where FileStorage::write passes that of the renamed file.
        if (onSetAside && hasWorked.as<bool>()) onSetAside(std::nullopt);
        if (onLateEnd) onLateEnd(hasWorked.as<bool>());
    });
    // No value means that the outcome is still open and arrives through onLateEnd.
    return std::nullopt;
}

JsValue PageServices::rewriteBlock(const JsValue& stored) {
    // What is not bytes cannot be a block.
    const Bytes found = stored.instanceof (JsValue::global("Uint8Array")) ? bytesOf(stored) : Bytes();
    const FoundBytes block(found);
    // Set aside as a damaged block is, but for its bytes, which the page cannot keep.
    const bool isLost = isUnreadable(stored);
    const UnreadableBlock unreadable(isLost ? stored["reason"].as<std::string>() : std::string());
    // Stays null if stored is undefined, which tells the rewrite that there is no block yet; a
    // readable value that is not bytes is given as an empty block instead.
    const Found* given = nullptr;
    if (isLost) {
        given = &unreadable;
    } else if (!stored.isUndefined()) {
        given = &block;
    }
    // The end of a write clears rewrite_, so a call outside one is answered like a rewrite that
    // declines.
    const auto rewritten = rewrite_ ? rewrite_(given) : std::nullopt;
    if (!rewritten) return JsValue::null();
    // Only remembered here: whether the block has really been set aside is known when the write's
    // promise resolves.
    if (rewritten->setsAside) onSetAside_ = rewritten->onSetAside;
    JsValue answer = JsValue::object();
    answer.set("block", toTypedArray(ByteView(rewritten->bytes)));
    answer.set("setsAside", rewritten->setsAside);
    return answer;
}

// The files

Bytes PageServices::readApplicationFile(std::string_view name) {
    const auto contents = files_.call<JsValue>("read", std::string(name));
    // An empty file is a valid answer of no bytes; only undefined counts as missing.
    if (contents.isUndefined()) throw IoError(concat("Cannot read ", name, ": it is not among the page's files"));
    return bytesOf(contents);
}

void PageServices::saveWithDialog(Bytes contents, const std::string& defaultName, std::function<void(Outcome)> onEnd) {
    files_.call<void>("save", toTypedArray(ByteView(contents)), defaultName);
    onEnd(Outcome::DONE); // what becomes of a download is between the browser and the user
}

void PageServices::openWithDialog(const FileFilter& filter, std::size_t maxSize,
                                  std::function<void(OpenedFile)> onEnd) {
    // The pattern loses its first asterisk, so "*.txt" is passed as ".txt".
    const auto chosen = files_.call<JsValue>("open", removeFirst(filter.pattern, "*"), maxSize);
    whenResolved(chosen, [onEnd = std::move(onEnd)](const JsValue& file) {
        // Null stands for a dialog closed without a choice, and has to be ruled out before the
        // file's members are asked for.
        if (file.isNull()) return onEnd({Outcome::CANCELLED});
        if (file["contents"].isNull()) return onEnd({Outcome::FAILED});
        onEnd({Outcome::DONE, file["name"].as<std::string>(), bytesOf(file["contents"])});
    });
}

// The device

void PageServices::openUrl(const std::string& url) {
    device_.call<void>("openUrl", url);
}

bool PageServices::canVibrate() const {
    return device_.call<bool>("canVibrate");
}

void PageServices::vibrate(int milliseconds) {
    device_.call<void>("vibrate", milliseconds);
}

double PageServices::wallClock() const {
    // Milliseconds of the system clock, so the difference of two readings can jump if that clock
    // is set in between.
    return JsValue::global("Date").call<double>("now");
}

void PageServices::log(std::string_view line) {
    JsValue::global("console").call<void>("log", std::string(line));
}

} // namespace quillane::hosts
