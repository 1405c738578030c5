// Where things lie on a desktop that follows the XDG conventions.
#pragma once

#include <string>
#include <string_view>

namespace quillane::hosts {

/// $XDG_DATA_HOME/quillane/<edition>, which need not exist yet.
std::string findStoreFolder(std::string_view edition);

/// The first that exists of the folder named in user-dirs.dirs, ~/Documents and the home folder.
std::string findDocumentsFolder();

} // namespace quillane::hosts
