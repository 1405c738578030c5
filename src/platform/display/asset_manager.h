// Loads a queue of pictures and atlas indexes, and serves the pictures and the atlases' regions by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/texture_atlas.h"
#include "platform/runtime/object.h"

namespace quillane::inline display {

class AssetManager : public Object {
public:
    /// For the pictures that are loaded from now on; on at first.
    void setUseMipmaps(bool use) { usesMipmaps_ = use; }
    /// Whether every asset that is loaded is logged; on at first. A failure always is.
    void setVerbose(bool verbose) { isVerbose_ = verbose; }

    /// A file that is built into the program.
    void enqueue(std::string name, ByteView contents) { queue_.push_back({std::move(name), contents}); }
    /// A file that lies beside the program. The asset is named after it, without the extension.
    void enqueueFile(std::string fileName) { queue_.push_back({std::move(fileName), std::nullopt}); }

    /// Loads the queue in the next frame and reports the ratio done after each asset, 1 last of all. An index is paired
    /// with the picture that it names. An asset that cannot be read is logged, and then 1 is never reported.
    void loadQueue(std::function<void(double ratio)> onProgress);

    /// Null for an unknown name.
    TexturePtr getTexture(std::string_view name) const;
    /// Serves a texture under its own name, in place of any other.
    void addTexture(TexturePtr texture);
    /// Serves nothing under that name from now on.
    void removeTexture(std::string_view name);

private:
    struct Queued {
        std::string name;
        std::optional<ByteView> builtIn;
    };

    struct Index {
        std::string name;
        std::string xml;
    };

    /// Returns false for an index, which it puts by until every picture is there.
    bool loadPicture(const Queued& asset, std::vector<Index>& indexes);
    void addAtlas(std::string_view indexXml);

    TextureAtlas::Textures textures_;
    std::vector<Queued> queue_;
    bool usesMipmaps_ = true;
    bool isVerbose_ = true;
};

} // namespace quillane::inline display
