/*
 * Makes a folder with a unique name, as mkdtemp replaces the X's within `path_` itself, and
 * deletes it in the destructor.
 */
#include "hosts/headless/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/runtime/errors.h"

namespace quillane::hosts {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quillane-XXXXXX") {
    if (!mkdtemp(path_.data())) throw IoError(concat("Cannot make ", path_));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace quillane::hosts
