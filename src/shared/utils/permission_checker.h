// The gate in front of whatever needs the device's storage.
#pragma once

#include <functional>

#include "platform/runtime/object.h"

namespace quillane::shared {

class PermissionChecker final {
public:
    PermissionChecker() = delete;

    /// Calls `onGranted` at once if the program has the permission, and otherwise asks for it. A refusal shows an
    /// alert. An answer that comes after the owner's death is dropped.
    static void checkFilePermissions(Object* owner, std::function<void()> onGranted = {});
};

} // namespace quillane::shared
