// The build's tool for turning rendered pictures into the files that the program loads; cmake/art.cmake drives it.

#include <filesystem>
#include <iostream>
#include <span>

#include "atlas.h"

namespace quillane::atlas_packer {
namespace {

constexpr const char* USAGE =
    "usage: atlas-packer pack SHEET.png INDEX.xml SCALE PICTURE.png [SCALE PICTURE.png]...\n"
    "       atlas-packer jpeg QUALITY PICTURE.png OUTPUT.jpg\n";

// The pairs alternate scale and path, so their number must be even; run() sees to that.
void writeAtlas(const std::string& sheetPath, const std::string& indexPath, std::span<const std::string> pairs) {
    std::vector<Picture> pictures;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const std::string& path = pairs[i + 1];
        pictures.push_back({.name = std::filesystem::path(path).stem(), .scale = pairs[i], .image = readPng(path)});
    }
    // pack() sets the positions that describe() reads, so it has to come first.
    writePng(pack(pictures), sheetPath);
    writeFile(describe(pictures, std::filesystem::path(sheetPath).filename()), indexPath);
}

int run(std::span<const std::string> arguments) {
    // The word, two outputs and two arguments a picture make an odd count: 7 arguments bring two
    // pictures, while 6 leave a scale without its picture and get the usage text.
    if (arguments.size() >= 5 && arguments.size() % 2 == 1 && arguments[0] == "pack") {
        writeAtlas(arguments[1], arguments[2], arguments.subspan(3));
    } else if (arguments.size() == 4 && arguments[0] == "jpeg") {
        // A quality that does not start with a number makes stoi throw, which main() reports with
        // status 1.
        writeJpeg(readPng(arguments[2]), std::stoi(arguments[1]), arguments[3]);
    } else {
        std::cerr << USAGE;
        return 2;
    }
    return 0;
}

} // namespace
} // namespace quillane::atlas_packer

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until run() returns, which keeps the spans into it valid.
        return quillane::atlas_packer::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "atlas-packer: " << error.what() << '\n';
        return 1;
    }
}
