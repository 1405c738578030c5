/*
 * Reads PNG and JPEG bytes with stb_image in two stages. Making a texture parses only the size;
 * its page gets a function that yields the pixels when called, from a host's offer if the contents
 * match and otherwise by decoding. There is one slot for an offer in each run, so a second offer
 * replaces the first, and a match empties it.
 */
#include "platform/display/image_file.h"

#include <algorithm>
#include <utility>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
// Also keeps the byte count of a bitmap within an int: 8192 * 8192 * 4 is 268435456.
#define STBI_MAX_DIMENSIONS 8192
#include <stb/stb_image.h>

#include "platform/runtime/runtime.h"
#include "platform/runtime/strings.h"

namespace quillane::inline display {

namespace {

constexpr int RGBA = 4;

struct Offer {
    ByteView file;
    std::function<Bitmap()> take;
};

FormatError decodingError() {
    const char* reason = stbi_failure_reason();
    return FormatError(concat("Not a readable picture (", reason ? reason : "damaged", ")"));
}

/// Of a file that is known to be a picture. A JPEG has no alpha.
bool isJpeg(ByteView file) {
    return file[0] == 0xFF;
}

void premultiply(Bytes& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += RGBA) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: a channel of 255 at alpha 128 gives 32767 / 255,
            // so 128.
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

Bitmap pixelsOf(ByteView file) {
    Offer& offer = perRun<Offer>();
    const bool isOffered = offer.take && std::equal(file.begin(), file.end(), offer.file.begin(), offer.file.end());
    // The slot is emptied before take runs, so a later request for the same file decodes it.
    return isOffered ? std::exchange(offer, {}).take() : decodeImageFile(file);
}

TexturePtr makeTexture(ByteView file, std::shared_ptr<const Bytes> owner, std::string name, bool hasMipmaps) {
    int width = 0, height = 0;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, nullptr)) {
        throw decodingError();
    }
    // The function shares ownership of the bytes, so the view stays valid as long as the function
    // does. A null owner leaves that to the caller.
    auto page = std::make_shared<TexturePage>(
        TexturePage{width, height, hasMipmaps, [file, owner = std::move(owner)] { return pixelsOf(file); }});
    return std::make_shared<Texture>(
        Texture{.page = std::move(page), .region = {0, 0, 1.0 * width, 1.0 * height}, .name = std::move(name)});
}

} // namespace

Bitmap decodeImageFile(ByteView file) {
    Bitmap bitmap;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &bitmap.width, &bitmap.height, &channels,
                              RGBA),
        stbi_image_free);
    if (!pixels) throw decodingError();
    bitmap.pixels.assign(pixels.get(), pixels.get() + bitmap.width * bitmap.height * RGBA);
    if (!isJpeg(file)) premultiply(bitmap.pixels);
    return bitmap;
}

void offerDecodedImage(ByteView file, std::function<Bitmap()> take) {
    perRun<Offer>() = {file, std::move(take)};
}

TexturePtr textureFromImageFile(ByteView file, std::string name, bool hasMipmaps) {
    return makeTexture(file, nullptr, std::move(name), hasMipmaps);
}

TexturePtr textureFromImageFile(Bytes&& file, std::string name, bool hasMipmaps) {
    // The bytes get their final place first, so the view taken next points at what the page will
    // own.
    const auto owner = std::make_shared<const Bytes>(std::move(file));
    return makeTexture(*owner, owner, std::move(name), hasMipmaps);
}

} // namespace quillane::inline display
