// What a frame shows, as a user would list it: the texts and the named pictures.
#pragma once

#include <string>
#include <vector>

#include "platform/display/draw_list.h"

namespace quillane::hosts {

/// Has either a text or the name of a texture.
struct ViewItem {
    std::string text; // without markup
    std::string texture;
    Rect box; // on the stage, around the part that is not clipped away
};

/// In drawing order, the overlay's items last. The slices or tiles of a picture make one item.
std::vector<ViewItem> viewOf(const DrawList& list);

} // namespace quillane::hosts
