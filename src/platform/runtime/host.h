// Everything that the program needs of the world outside, as the small interfaces that a host implements.
//
// An operation with a callback calls it once, on the main thread, at once or later. Wrap the callback in `reply`
// (runtime.h) to have it run between frames, and only while its owner lives.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/bytes.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/strings.h"

namespace quillane::inline runtime {

enum class Cursor { ARROW, HAND, TEXT };

struct ScreenInfo {
    Size inches;
    double dotsPerInch = 96; // in window units
    bool supportsTouch = false;
    /// The width of the screen with the system's bars hidden, on a system that hides them.
    std::optional<int> immersiveWidth;
};

/// A text field that has the keyboard focus, for a host with an on-screen keyboard or an input method.
struct TextEntry {
    Rect area; // in window units
    std::string text;
    TextRange selection; // empty at the caret
};

class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;
    virtual ScreenInfo screen() const = 0;
    /// The kind of full screen in which the keyboard stays usable. The host offers the way back.
    virtual void enterFullScreen() = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void setTextEntry(const std::optional<TextEntry>& entry) = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

/// Named blocks of bytes that outlast the run, and that other programs of the same storage may write as well.
class IStorage {
public:
    /// What a write puts in the place of the block that it has found.
    struct Rewritten {
        Bytes bytes;
        /// The block found is kept under a name of its own that was not in use, rather than replaced.
        bool setsAside = false;
        /// Told once it is kept so, with where, in words for the user (a file's path), or nothing where the storage
        /// has no such place to name. A write that fails afterwards has set it aside all the same.
        std::function<void(const std::optional<std::string>& keptAt)> onSetAside = {};
    };
    /// A block as a write finds it. Its bytes are read when they are asked for, so that a look at its end costs little.
    /// Each read throws an IoError if the block cannot be read, which the write then sets aside, and a ShortageError
    /// if the program lacks the means to read it now, which fails the write.
    class Found {
    public:
        virtual ~Found() = default;
        /// Its last bytes, as many as there are up to `count`.
        virtual Bytes last(std::size_t count) const = 0;
        /// No bytes at all for one that is not a block, such as a folder in its place.
        virtual Bytes all() const = 0;
    };
    /// The block found in bytes that have been read already.
    class FoundBytes final : public Found {
    public:
        explicit FoundBytes(ByteView bytes) : bytes_(bytes) {}
        Bytes last(std::size_t count) const override {
            const ByteView end = bytes_.last(std::min(count, bytes_.size()));
            return {end.begin(), end.end()};
        }
        Bytes all() const override { return {bytes_.begin(), bytes_.end()}; }

    private:
        ByteView bytes_;
    };
    /// Makes it from the block as it is stored by then, null if there is none. Nothing leaves the block as it is.
    using Rewrite = std::function<std::optional<Rewritten>(const Found* stored)>;

    virtual ~IStorage() = default;
    /// Nothing if there is no such block; throws an IoError if there is one that cannot be read.
    virtual std::optional<Bytes> read(std::string_view name) = 0;
    /// Replaces the block whole or not at all with what `rewrite` makes, and lets no other program write it between
    /// the reading and the writing; one that keeps it waiting for long makes the write fail. Tells whether that has
    /// worked; a host that learns of it only later tells nothing, and then calls `onLateEnd` with it.
    virtual std::optional<bool> write(std::string_view name, Rewrite rewrite,
                                      std::function<void(bool hasWorked)> onLateEnd) = 0;
};

enum class Outcome { DONE, CANCELLED, FAILED };

struct FileFilter {
    std::string description;
    std::string pattern; // "*.txt"
};

struct OpenedFile {
    Outcome outcome = Outcome::CANCELLED;
    std::string name; // without its folder
    Bytes contents;
};

class IFiles {
public:
    virtual ~IFiles() = default;
    /// A file that lies beside the program. Throws an IoError that names the file and the reason.
    virtual Bytes readApplicationFile(std::string_view name) = 0;
    /// The user's documents folder; nothing on a host that has no folders to browse.
    virtual std::optional<std::string> documentsFolder() const = 0;
    virtual bool hasStoragePermission() const = 0;
    virtual void requestStoragePermission(std::function<void(bool granted)> onAnswer) = 0;

    /// The system's dialogs. Open them only while handling a click: a browser refuses them at any other time.
    virtual void saveWithDialog(Bytes contents, const std::string& defaultName, std::function<void(Outcome)> onEnd) = 0;
    /// A file of more than `maxSize` bytes fails without being read.
    virtual void openWithDialog(const FileFilter& filter, std::size_t maxSize,
                                std::function<void(OpenedFile)> onEnd) = 0;
};

struct Email {
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
    std::vector<std::string> attachments; // absolute paths
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual std::string operatingSystem() const = 0;
    virtual bool canPlaceCalls() const = 0;
    /// Opens a new message for the user to send.
    virtual void composeEmail(const Email& email, std::function<void(bool handedOver)> onEnd) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual bool canVibrate() const = 0;
    virtual void vibrate(int milliseconds) = 0;
    /// Milliseconds since 1970, for dates and diagnostics. Nothing that moves may depend on it.
    virtual double wallClock() const = 0;
    /// A line of diagnostics.
    virtual void log(std::string_view line) = 0;
};

class IAudioOutput;

struct Host {
    IWindowSystem& windowSystem;
    IStorage& storage;
    IFiles& files;
    IDevice& device;
    IAudioOutput* audio = nullptr; // null where nothing can be played
};

} // namespace quillane::inline runtime
