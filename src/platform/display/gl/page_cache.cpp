/*
 * Finds the GL texture of a page by the page's identity, and uploads the pixels on the first
 * request. Before a frame is drawn, the entries whose page has died, or is large and not in the
 * draw list, are deleted together with their textures.
 */
#include "platform/display/gl/page_cache.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace quillane::inline display {

namespace {

// A page of 1024 by 1024 is still kept when it does not show; one of 2048 by 1024 is not.
constexpr int MOST_TEXELS_KEPT = 1024 * 1024;

bool shows(const DrawLayer& layer, const TexturePage& page) {
    return std::any_of(layer.items.begin(), layer.items.end(),
                       [&page](const DrawItem& item) { return item.texture && item.texture->page.get() == &page; });
}

bool isNeeded(const TexturePage& page, const DrawList& list) {
    return page.width * page.height <= MOST_TEXELS_KEPT || shows(list.stage, page) || shows(list.overlay, page);
}

bool isPowerOfTwo(int length) {
    return (length & (length - 1)) == 0;
}

GlTexture upload(const TexturePage& page) try {
    const Bitmap bitmap = page.loadPixels();
    // This leaves the texture bound, which the mipmap calls below rely on.
    const GlTexture texture = GlTexture::create(bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data());
    // Other sizes cannot have mipmaps in OpenGL ES 2.
    if (page.hasMipmaps && isPowerOfTwo(bitmap.width) && isPowerOfTwo(bitmap.height)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    return texture;
} catch (const Error& error) {
    trace("Cannot draw a picture: ", error.what());
    return {};
}

} // namespace

GlTexture PageCache::textureOf(const std::shared_ptr<const TexturePage>& page) {
    for (const Entry& entry : entries_) {
        // The page of a dead entry locks to null, so a new page at the same address cannot match
        // it.
        if (entry.page.lock() == page) return entry.texture;
    }
    // A failed upload is stored too, so its page is not loaded again at every frame.
    entries_.push_back({page, upload(*page)});
    return entries_.back().texture;
}

bool PageCache::deleteUnneededPages(const DrawList& list) {
    const auto count = std::erase_if(entries_, [&list](const Entry& entry) {
        const auto page = entry.page.lock();
        if (page && isNeeded(*page, list)) return false;
        // GL ignores the name 0 here, which a failed upload has.
        glDeleteTextures(1, &entry.texture.name);
        return true;
    });
    return count > 0;
}

void PageCache::deleteGlObjects() {
    for (const Entry& entry : entries_) glDeleteTextures(1, &entry.texture.name);
}

} // namespace quillane::inline display
