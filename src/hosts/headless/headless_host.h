// A host with no window and no devices, for tests and the script tool. It is told what to answer through its public
// fields, and notes in them what the program has asked of it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/host.h"

namespace quillane::hosts {

/// Storage that lasts as long as the object, and fails when told to. A block set aside gets ".unreadable" after its
/// name, as often as it takes to make a name that is not in use, and that name is where it tells that it is kept.
class MemoryStorage final : public IStorage {
public:
    std::optional<Bytes> read(std::string_view name) override;
    std::optional<bool> write(std::string_view name, Rewrite rewrite, std::function<void(bool)> onLateEnd) override;

    /// WRITE_AND_FAIL puts the block in place and reports a failure, as when the folder cannot be synced afterwards.
    /// Those that end late do when `endLateWrites` is called, at the next frame of a Driver.
    enum class Writes { SUCCEED, FAIL, FAIL_LATE, SUCCEED_LATE, WRITE_AND_FAIL };

    void endLateWrites();

    std::map<std::string, Bytes> blocks;
    /// Those whose reads fail with an IoError, as a file does that may not be read. A block set aside takes it along.
    std::set<std::string> unreadable;
    Writes writes = Writes::SUCCEED;
    /// When false, a write that is to set a block aside fails, and leaves every block as it is.
    bool canSetAside = true;
    int writeCount = 0;

private:
    std::vector<std::function<void()>> lateEnds_;
};

class HeadlessHost final : public IWindowSystem, public IFiles, public IDevice {
public:
    /// The data files are looked for in `folder`.
    explicit HeadlessHost(std::string folder) : applicationFolder(std::move(folder)) { setDiagonal(5); }

    /// Makes the screen one of that many inches.
    void setDiagonal(double inches);

    /// Gives the answers that `holdsAnswers` has kept back, oldest first.
    void giveHeldAnswers();

    // The answers
    std::string applicationFolder;
    std::optional<std::string> documents;
    ScreenInfo screenInfo{.dotsPerInch = 160};
    std::string system = "Linux";
    bool hasPermission = true;
    bool grantsPermission = true; // when asked for it
    bool placesCalls = true;
    bool handsOverEmails = true;
    bool vibrates = true;
    /// Whether asking if it can vibrate, or vibrating, throws, as a device's own service may.
    bool vibrationCheckThrows = false, vibrationThrows = false;
    /// The file chosen in the next dialog. With none, the dialog is cancelled.
    std::optional<std::string> nextPick;
    /// Where the folders of the files that the save dialog writes are noted, as on the desktop; nowhere if none.
    std::optional<std::string> exportNotes;
    /// Whether dialogs, requests and e-mails stay unanswered for now, as on a real host while the program runs on.
    bool holdsAnswers = false;
    /// Whether the log goes to standard error rather than into `logLines`.
    bool printsLog = false;

    // What has been asked
    bool isFullScreen = false;
    Cursor cursor = Cursor::ARROW;
    std::optional<TextEntry> textEntry;
    std::string clipboard;
    std::vector<std::string> dialogs; // the default name of each save dialog, the pattern of each open dialog
    std::vector<Email> emails;
    std::vector<std::string> openedUrls;
    std::vector<int> vibrations;
    std::vector<std::string> logLines;

    ScreenInfo screen() const override { return screenInfo; }
    void enterFullScreen() override { isFullScreen = true; }
    void setCursor(Cursor shape) override { cursor = shape; }
    void setTextEntry(const std::optional<TextEntry>& entry) override { textEntry = entry; }
    std::string clipboardText() override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

    Bytes readApplicationFile(std::string_view name) override;
    std::optional<std::string> documentsFolder() const override { return documents; }
    bool hasStoragePermission() const override { return hasPermission; }
    void requestStoragePermission(std::function<void(bool)> onAnswer) override;
    void saveWithDialog(Bytes contents, const std::string& defaultName, std::function<void(Outcome)> onEnd) override;
    void openWithDialog(const FileFilter& filter, std::size_t maxSize, std::function<void(OpenedFile)> onEnd) override;

    std::string operatingSystem() const override { return system; }
    bool canPlaceCalls() const override { return placesCalls; }
    void composeEmail(const Email& email, std::function<void(bool)> onEnd) override;
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool canVibrate() const override;
    void vibrate(int milliseconds) override;
    double wallClock() const override;
    void log(std::string_view line) override;

private:
    void answer(std::function<void()> give);

    std::vector<std::function<void()>> heldAnswers_;
};

} // namespace quillane::hosts
