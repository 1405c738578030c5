// The GL textures of the pages that have been drawn, each for as long as its page lives. A large one,
// such as a picture that fills the screen, is kept only for as long as it shows.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/display/gl/patch_batch.h"

namespace quillane::inline display {

class PageCache {
public:
    /// Uploads the page when first asked. One whose pixels cannot be had is logged once, and has the name 0.
    GlTexture textureOf(const std::shared_ptr<const TexturePage>& page);

    /// Before the list is drawn, so that its new pages can take the room. Tells whether there were any.
    bool deleteUnneededPages(const DrawList& list);
    void deleteGlObjects();
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::weak_ptr<const TexturePage> page;
        GlTexture texture;
    };

    std::vector<Entry> entries_;
};

} // namespace quillane::inline display
