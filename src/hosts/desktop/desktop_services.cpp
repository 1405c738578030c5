/*
 * Serves the engine's wishes for files, dialogs, e-mail and links, the last three by running other
 * programs as child processes. The two dialogs share chooseFile, while e-mail and links share
 * handOver. Both start a child and return, and the callback given to the child list turns the exit
 * code into the caller's answer once poll() delivers it. The callbacks hold `this`, so the object
 * must stay where it is while a child is pending.
 */
#include "hosts/desktop/desktop_services.h"

#include <unistd.h>

#include "hosts/common/system.h"
#include "hosts/desktop/user_folders.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

Bytes DesktopServices::readApplicationFile(std::string_view name) {
    return readDataFile(executableFolder(), name);
}

std::optional<std::string> DesktopServices::documentsFolder() const {
    return findDocumentsFolder();
}

// For a folder, R_OK covers listing its names and X_OK reaching the files inside.
bool DesktopServices::hasStoragePermission() const {
    // Writing is not asked for: this also guards the list of saved replays, and a failed export is reported anyway.
    return access(findDocumentsFolder().c_str(), R_OK | X_OK) == 0;
}

void DesktopServices::saveWithDialog(Bytes contents, const std::string& defaultName,
                                     std::function<void(Outcome)> onEnd) {
    // The contents move into the callback because this call returns before the user has chosen.
    chooseFile({"--save", "--confirm-overwrite", "--title=Save",
                concat("--filename=", findDocumentsFolder(), "/", defaultName)},
               [this, contents = std::move(contents), onEnd](Outcome choice, const std::string& path) {
                   onEnd(choice == Outcome::DONE ? saveChosenFile(path, contents, exportNotes_, *this) : choice);
               });
}

void DesktopServices::openWithDialog(const FileFilter& filter, std::size_t maxSize,
                                     std::function<void(OpenedFile)> onEnd) {
    // The slash at the end makes the dialog open inside the folder instead of selecting it in its
    // parent. A filter with description "Replays" and pattern "*.rep" becomes
    // "--file-filter=Replays | *.rep".
    chooseFile({"--title=Open", concat("--filename=", findDocumentsFolder(), "/"),
                concat("--file-filter=", filter.description, " | ", filter.pattern)},
               [this, maxSize, onEnd](Outcome choice, const std::string& path) {
                   onEnd(choice == Outcome::DONE ? openChosenFile(path, maxSize, *this) : OpenedFile{choice});
               });
}

void DesktopServices::chooseFile(std::vector<std::string> options,
                                 std::function<void(Outcome, const std::string&)> onEnd) {
    constexpr int EXIT_CANCELLED = 1;
    options.insert(options.begin(), {"zenity", "--file-selection"});
    children_.start(std::move(options), ChildProcesses::Role::DIALOG,
                    [this, onEnd](const ChildProcesses::Result& result) {
                        // A dialog that was closed counts as cancelled whatever its exit code, so
                        // this test comes before the others.
                        if (result.wasClosed || result.exitCode == EXIT_CANCELLED) return onEnd(Outcome::CANCELLED, {});
                        std::string path = result.output;
                        // zenity ends the path with a line feed. Just one is removed, so a file
                        // name that itself ends in one survives.
                        if (path.ends_with('\n')) path.pop_back();
                        if (result.exitCode == 0 && !path.empty()) return onEnd(Outcome::DONE, path);
                        log(result.exitCode == 0 ? "zenity named no file" : result.failure);
                        onEnd(Outcome::FAILED, {});
                    });
}

// Options come first and the recipients last, as handOver appends them. A subject "Hi", no body
// and one attachment /tmp/a.txt give: xdg-email --utf8 --subject Hi --attach /tmp/a.txt.
void DesktopServices::composeEmail(const Email& email, std::function<void(bool)> onEnd) {
    std::vector<std::string> command{"xdg-email", "--utf8"};
    const auto addOption = [&command](const char* option, const std::string& value) {
        if (!value.empty()) command.insert(command.end(), {option, value}); // it refuses an empty value
    };
    addOption("--subject", email.subject);
    addOption("--body", email.body);
    for (const std::string& path : email.attachments) addOption("--attach", path);
    handOver(std::move(command), email.recipients, std::move(onEnd));
}

void DesktopServices::openUrl(const std::string& url) {
    // The caller learns nothing of the outcome, but handOver still logs a failure.
    handOver({"xdg-open"}, {url}, [](bool) {});
}

void DesktopServices::handOver(std::vector<std::string> command, const std::vector<std::string>& operands,
                               std::function<void(bool)> onEnd) {
    for (const std::string& operand : operands) {
        // The xdg-utils know no "--" to end their options.
        if (operand.starts_with('-')) {
            log(concat("Not an address: ", operand));
            // Nothing has been started yet, so one bad operand stops the whole command. Here onEnd
            // runs before handOver returns, not from poll().
            return onEnd(false);
        }
        command.push_back(operand);
    }
    children_.start(std::move(command), ChildProcesses::Role::INDEPENDENT,
                    [this, onEnd](const ChildProcesses::Result& result) {
                        if (result.exitCode != 0) log(result.failure);
                        onEnd(result.exitCode == 0);
                    });
}

double DesktopServices::wallClock() const {
    return systemTime();
}

void DesktopServices::log(std::string_view line) {
    printLogLine(line);
}

} // namespace quillane::hosts
