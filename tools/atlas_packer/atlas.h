// Arranges pictures on one sheet and describes where they went. The same pictures always give the same sheet.
//
// Each picture lies in a cell of its own, whose sides fall on multiples of 8 pixels, inside a gutter of at least 4
// that repeats the picture's edge. A texel of mipmap level 3 therefore never mixes two cells, and a sample on a
// picture's very edge reaches no further than its gutter.
#pragma once

#include <string>
#include <vector>

#include "image.h"

namespace quillane::atlas_packer {

struct Picture {
    std::string name;
    // Pixels per stage unit, as it is to stand in the index.
    std::string scale;
    Image image;
    // The top left pixel on the sheet; set by pack().
    int x = 0;
    int y = 0;
};

// Returns the smallest sheet with power-of-two sides on which the pictures find room. Throws std::runtime_error if
// that would be larger than every OpenGL ES 2 device can be expected to take.
Image pack(std::vector<Picture>& pictures);

// The XML index of packed pictures.
std::string describe(const std::vector<Picture>& pictures, const std::string& imagePath);

} // namespace quillane::atlas_packer
