// What the script tool and the pages tell of the running program, for watching it from outside.
#pragma once

#include "hosts/common/view.h"
#include "hosts/report/json.h"

namespace quillane::hosts {

Json reportView(const std::vector<ViewItem>& view);

/// Of the game and the rig. Throws until the game has been loaded.
Json reportState();

} // namespace quillane::hosts
