#include "image.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace quillane::atlas_packer {
namespace {

constexpr int CHANNELS = sizeof(Image::Pixel);

// The encoders write to memory, because their own file output ignores a full disk.
void append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

} // namespace

Image readPng(const std::string& path) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + path + ": " + stbi_failure_reason());
    Image image(width, height);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size() * CHANNELS);
    return image;
}

void writePng(const Image& image, const std::string& path) {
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
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

} // namespace quillane::atlas_packer
