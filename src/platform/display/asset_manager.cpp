/*
 * Loads queued files in a posted task and keeps the textures in a map by name. A first pass loads
 * the pictures and collects the atlas indexes, and a second cuts the indexes' regions from the
 * pictures, so the order of the queue does not matter. All textures enter through `addTexture`,
 * where a later one replaces an earlier one of the same name.
 */
#include "platform/display/asset_manager.h"

#include <utility>

#include "platform/display/image_file.h"
#include "platform/runtime/runtime.h"

namespace quillane::inline display {

namespace {

std::string withoutExtension(std::string_view fileName) {
    // Cuts at the last dot: "a.b.png" gives "a.b", and a name without a dot stays whole.
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

bool isXml(ByteView contents) {
    return trim(asText(contents)).starts_with('<');
}

} // namespace

void AssetManager::loadQueue(std::function<void(double)> onProgress) {
    // The task takes the queue with it, so assets enqueued from now on wait for the next
    // `loadQueue`.
    post(this, [this, queue = std::exchange(queue_, {}), onProgress = std::move(onProgress)] {
        std::vector<Index> indexes;
        std::size_t loadedCount = 0;
        const auto attempt = [&](const std::string& name, const auto& load) {
            try {
                // An index stops here in the first pass, neither counted nor logged; the second
                // pass does both.
                if (!load()) return;
            } catch (const Error& error) {
                // A failure ends this asset alone. The others still load, but the count can no
                // longer reach the size of the queue.
                return trace("Cannot load ", name, ": ", error.what());
            }
            if (isVerbose_) trace("Loaded ", name);
            // The last asset is left to the check after both loops, so 1 is reported once: four
            // assets give 0.25, 0.5, 0.75 and 1. An empty queue reports 1 straight away.
            if (++loadedCount < queue.size()) onProgress(1.0 * loadedCount / queue.size());
        };
        for (const Queued& asset : queue) attempt(asset.name, [&] { return loadPicture(asset, indexes); });
        for (const Index& index : indexes)
            attempt(index.name, [&] {
                addAtlas(index.xml);
                return true;
            });
        if (loadedCount == queue.size()) onProgress(1);
    });
}

bool AssetManager::loadPicture(const Queued& asset, std::vector<Index>& indexes) {
    Bytes file = asset.builtIn ? Bytes() : host().files.readApplicationFile(asset.name);
    // For a file beside the program this is a view into `file`, so it must not be used once `file`
    // has been moved.
    const ByteView contents = asset.builtIn.value_or(file);
    if (isXml(contents)) {
        indexes.push_back({asset.name, std::string(asText(contents))});
        return false;
    }
    addTexture(asset.builtIn ? textureFromImageFile(contents, asset.name, usesMipmaps_)
                             : textureFromImageFile(std::move(file), withoutExtension(asset.name), usesMipmaps_));
    return true;
}

void AssetManager::addAtlas(std::string_view indexXml) {
    const std::string imagePath = TextureAtlas::imagePathOf(indexXml);
    // Files drop their extension when loaded, so an index naming "cars.png" looks for "cars".
    const TexturePtr sheet = getTexture(withoutExtension(imagePath));
    if (!sheet) throw FormatError(concat("Its picture ", imagePath, " has not been loaded"));
    const TextureAtlas atlas(sheet, indexXml);
    for (const auto& [name, texture] : atlas.textures()) addTexture(texture);
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

void AssetManager::addTexture(TexturePtr texture) {
    // Copied first, because the texture that holds the name is moved away in the next step.
    const std::string name = required(texture)->name;
    textures_[name] = std::move(texture);
}

void AssetManager::removeTexture(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) textures_.erase(found);
}

} // namespace quillane::inline display
