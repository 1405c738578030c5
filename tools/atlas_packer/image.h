// A picture in memory, and its way to and from files. Every failure throws std::runtime_error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillane::atlas_packer {

struct Image {
    // Red, green, blue and straight alpha.
    using Pixel = std::array<std::uint8_t, 4>;

    // Transparent all over.
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

Image readPng(const std::string& path);
void writePng(const Image& image, const std::string& path);
// Alpha is dropped. The quality runs from 1 to 100.
void writeJpeg(const Image& image, int quality, const std::string& path);
void writeFile(const std::string& bytes, const std::string& path);

} // namespace quillane::atlas_packer
