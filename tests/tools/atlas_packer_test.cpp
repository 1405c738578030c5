/*
 * Packs made-up pictures and checks the sheet pixel by pixel, the choice of its size, the index
 * and the refusal. Since each pixel carries its picture's number and its own place, a wrong
 * neighbour, a shift or a bad edge shows up as a different colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "atlas_packer/atlas.h"

namespace quillane::atlas_packer {
namespace {

// Every pixel tells which picture it belongs to, and where in it.
Picture numbered(int number, int width, int height) {
    // A coordinate has one byte, so places stay distinct only up to a side of 256.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = {std::uint8_t(number), std::uint8_t(x), std::uint8_t(y), 128};
    }
    return {.name = "Picture" + std::to_string(number), .scale = "2.5", .image = image};
}

TEST(AtlasPacker, EveryMipmapBlockThatAPictureSamplesHoldsOnlyThatPictureAndItsEdge) {
    std::vector<Picture> pictures;
    // Widths run from 1 to 90 and heights from 1 to 70 in a mixed order; the first picture is 38
    // by 54.
    for (int i = 1; i <= 40; ++i) pictures.push_back(numbered(i, 1 + i * 37 % 90, 1 + i * 53 % 70));
    const Image sheet = pack(pictures);

    EXPECT_TRUE(std::has_single_bit(unsigned(sheet.width)) && std::has_single_bit(unsigned(sheet.height)));
    for (const auto& [name, scale, image, left, top] : pictures) {
        SCOPED_TRACE(name);
        // At level 3 a texel covers 8 pixels, and filtering reaches half a texel beyond the edge.
        const int right = (left + image.width + 4 + 7) / 8 * 8;
        const int bottom = (top + image.height + 4 + 7) / 8 * 8;
        // Checked first, because the loops below read the sheet at these bounds.
        ASSERT_TRUE(left >= 4 && top >= 4 && right <= sheet.width && bottom <= sheet.height);
        // The start rounds down to a block as the end rounds up: a picture 38 wide at left 4 is
        // checked from x 0 to 47.
        for (int y = (top - 4) / 8 * 8; y < bottom; ++y) {
            for (int x = (left - 4) / 8 * 8; x < right; ++x) {
                ASSERT_EQ(sheet.at(x, y),
                          image.at(std::clamp(x - left, 0, image.width - 1), std::clamp(y - top, 0, image.height - 1)));
            }
        }
    }
}

TEST(AtlasPacker, TakesTheSmallestSheetAndIndexesThePictureWithoutItsGutter) {
    std::vector pictures{numbered(1, 56, 24)};
    const Image sheet = pack(pictures);

    // With 4 pixels on each side, 56 by 24 fills 64 by 32 exactly.
    EXPECT_EQ(std::pair(sheet.width, sheet.height), std::pair(64, 32));
    EXPECT_NE(describe(pictures, "Atlas.png")
                  .find(R"(<SubTexture name="Picture1" x="4" y="4" width="56" height="24" scale="2.5"/>)"),
              std::string::npos);
}

TEST(AtlasPacker, RefusesWhatNoSheetCanHold) {
    // 2041 and its gutters take 2049 pixels, one more than the widest sheet; 2040 would still fit.
    std::vector pictures{numbered(1, 2041, 1)};
    EXPECT_THROW(pack(pictures), std::runtime_error);
}

} // namespace
} // namespace quillane::atlas_packer
