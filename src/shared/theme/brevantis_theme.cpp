#include "shared/theme/brevantis_theme.h"

#include "embedded/art.h"
#include "platform/display/image_file.h"
#include "platform/display/texture_atlas.h"

namespace quillane::shared {

void BrevantisTheme::initialize() {
    const ByteView ATLAS_BITMAP = embedded::THEME_ATLAS_PNG, ATLAS_XML = embedded::THEME_ATLAS_XML;
    // The texture decodes the picture for each upload and keeps no copy, so it outlives a loss of the context.
    const TexturePtr sheet = textureFromImageFile(ATLAS_BITMAP, "ThemeAtlas");
    atlas_ = std::make_shared<TextureAtlas>(sheet, asText(ATLAS_XML));
    BaseBrevantisTheme::initialize();
}

void BrevantisTheme::dispose() {
    atlas_.reset();
    BaseBrevantisTheme::dispose();
}

} // namespace quillane::shared
