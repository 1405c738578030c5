/*
 * Finds the user's folders from environment variables, the password database and the XDG
 * user-dirs.dirs file. Each source has a fallback, so both public functions return a path even
 * where nothing is configured.
 */
#include "hosts/desktop/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/runtime/file_system.h"
#include "platform/runtime/strings.h"

namespace quillane::hosts {

namespace {

/// A variable that holds no absolute path counts as not set.
std::string folderFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

std::string homeFolder() {
    // The password entry serves if HOME is unusable, and "/" if there is no entry either.
    const passwd* user = getpwuid(getuid());
    return folderFromEnvironment("HOME", user ? user->pw_dir : "/");
}

/// What stands before the closing quote, without the backslashes that escape characters.
std::string unquote(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size() && text[i] != '"'; ++i) {
        // Skips the backslash and takes the next character as it is, so an escaped quote does not
        // end the text: a\"b" gives a"b.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

/// From a line XDG_DOCUMENTS_DIR="$HOME/path" or XDG_DOCUMENTS_DIR="/path"; empty if there is none.
std::string configuredDocumentsFolder(const std::string& home) {
    constexpr std::string_view SETTING = "XDG_DOCUMENTS_DIR=\"", HOME = "$HOME";
    std::ifstream file(folderFromEnvironment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs");
    std::string folder;
    for (std::string line; std::getline(file, line);) {
        // SETTING includes the opening quote, so unquote starts at the path. The last matching
        // line wins.
        if (trim(line).starts_with(SETTING)) folder = unquote(trim(line).substr(SETTING.size()));
    }
    // With the home folder /home/u, "$HOME/Papers" becomes /home/u/Papers.
    return folder.starts_with(HOME) ? home + folder.substr(HOME.size()) : folder;
}

} // namespace

std::string findStoreFolder(std::string_view edition) {
    return concat(folderFromEnvironment("XDG_DATA_HOME", homeFolder() + "/.local/share"), "/quillane/", edition);
}

std::string findDocumentsFolder() {
    const std::string home = homeFolder();
    for (const std::string& path : {configuredDocumentsFolder(home), home + "/Documents"}) {
        const FileEntry entry(path);
        // An empty or relative setting is passed over here, and ~/Documents is tried next.
        if (path.starts_with('/') && entry.isFolder()) return entry.nativePath();
    }
    return home;
}

} // namespace quillane::hosts
