/*
 * Loads PNG files into images through stb and saves images as PNG or JPEG. Both encoders pass
 * their bytes through append() into a string, and only the finished string goes to writeFile(), so
 * a failed encoding does not touch the output file. PNG data is compressed by zlib through a hook
 * that the stb writer picks up when it is included.
 */
#include "image.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

// stb's own compressor leaves the atlases half as large again, and every browser page carries them.
static unsigned char* compressWithZlib(const unsigned char* data, int size, int* compressedSize, int /*level*/) {
    // The worst-case size for this input, so compress2 cannot run out of room. It goes in as the
    // capacity and comes back as the length used.
    uLongf length = compressBound(size);
    auto* compressed = static_cast<unsigned char*>(std::malloc(length)); // stb frees it
    // A null result makes stb's encoder fail, which writePng() turns into an exception. After a
    // failed malloc the free below gets null and does nothing.
    if (!compressed || compress2(compressed, &length, data, size, Z_BEST_COMPRESSION) != Z_OK) {
        std::free(compressed);
        return nullptr;
    }
    *compressedSize = static_cast<int>(length);
    return compressed;
}

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Has to stand before the include, or stb compiles in its own compressor.
#define STBIW_ZLIB_COMPRESS compressWithZlib
#include <stb/stb_image_write.h>

namespace quillane::atlas_packer {
namespace {

// Both the channel count asked of stb and the bytes per pixel, which lets the pixels be copied and
// encoded as one flat block.
constexpr int CHANNELS = sizeof(Image::Pixel);

// The encoders write to memory, because their own file output ignores a full disk.
void append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

} // namespace

Image readPng(const std::string& path) {
    int width = 0;
    int height = 0;
    // Asking for four channels makes stb expand grey or opaque files too, so the copy below fits.
    // The pointer frees stb's buffer even if the Image cannot be allocated.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + path + ": " + stbi_failure_reason());
    Image image(width, height);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size() * CHANNELS);
    return image;
}

void writePng(const Image& image, const std::string& path) {
    stbi_write_force_png_filter = 0; // flat colours pack best unfiltered
    std::string bytes;
    if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, CHANNELS, image.pixels.data(), 0)) {
        throw std::runtime_error("cannot encode " + path);
    }
    writeFile(bytes, path);
}

void writeJpeg(const Image& image, int quality, const std::string& path) {
    std::string bytes;
    if (!stbi_write_jpg_to_func(append, &bytes, image.width, image.height, CHANNELS, image.pixels.data(), quality)) {
        throw std::runtime_error("cannot encode " + path);
    }
    writeFile(bytes, path);
}

void writeFile(const std::string& bytes, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a full disk would show only in the destructor, which reports nothing. A
    // file that could not be opened fails here too.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

} // namespace quillane::atlas_packer
