// The desktop's files and what it offers as a device. Dialogs are zenity's; e-mail and links go through xdg-utils.
#pragma once

#include <string>
#include <utility>

#include "hosts/desktop/child_processes.h"
#include "platform/runtime/host.h"

namespace quillane::hosts {

class DesktopServices final : public IFiles, public IDevice {
public:
    /// The folders of the files that its save dialog writes are noted in `exportNotes` (see saveChosenFile).
    explicit DesktopServices(std::string exportNotes) : exportNotes_(std::move(exportNotes)) {}

    /// Delivers the answers of the programs that have ended. Call it between frames.
    void poll() { children_.poll(); }

    Bytes readApplicationFile(std::string_view name) override;
    std::optional<std::string> documentsFolder() const override;
    /// Whether the documents folder is usable; there is nobody to ask.
    bool hasStoragePermission() const override;
    void requestStoragePermission(std::function<void(bool)> onAnswer) override { onAnswer(hasStoragePermission()); }
    /// A dialog that is still open when the next is asked for ends as cancelled.
    void saveWithDialog(Bytes contents, const std::string& defaultName, std::function<void(Outcome)> onEnd) override;
    void openWithDialog(const FileFilter& filter, std::size_t maxSize, std::function<void(OpenedFile)> onEnd) override;

    std::string operatingSystem() const override { return "Linux"; }
    /// The mobile edition takes Linux for Android, and there it exports only from a device that can place calls.
    bool canPlaceCalls() const override { return true; }
    void composeEmail(const Email& email, std::function<void(bool)> onEnd) override;
    void openUrl(const std::string& url) override;
    bool canVibrate() const override { return false; }
    void vibrate(int) override {}
    double wallClock() const override;
    void log(std::string_view line) override;

private:
    /// The path is that of the chosen file, if the outcome is DONE.
    void chooseFile(std::vector<std::string> options, std::function<void(Outcome, const std::string& path)> onEnd);
    /// Appends the operands to the command, unless one of them would be taken for an option.
    void handOver(std::vector<std::string> command, const std::vector<std::string>& operands,
                  std::function<void(bool)> onEnd);

    std::string exportNotes_;
    ChildProcesses children_;
};

} // namespace quillane::hosts
