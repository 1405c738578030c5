/*
 * Arranges pictures on the first sheet size that holds them all, draws them with their edges
 * repeated around them, and writes the index. pack stores each position in the caller's pictures,
 * and describe reads it there, so pack has to come first and with the same list. A try that fails
 * may leave positions behind, which the next one overwrites.
 */
#include "atlas.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace quillane::atlas_packer {
namespace {

// Cells begin and end on multiples of this, so no block holds parts of two pictures. Sheet sides
// have to be multiples of it too, as place counts whole columns.
constexpr int BLOCK = 8;
constexpr int GUTTER = BLOCK / 2;
constexpr int MAX_SIDE = 2048;

// Adds both gutters and rounds up to whole blocks: 56 gives 64, and 57 gives 72.
int cellSide(int pictureSide) {
    return (pictureSide + 2 * GUTTER + BLOCK - 1) / BLOCK * BLOCK;
}

// Puts each cell in turn as near the top as it will go, and there as far left.
bool place(const std::vector<Picture*>& pictures, int width, int height) {
    std::vector<int> filledTo(width / BLOCK);
    for (Picture* picture : pictures) {
        const int columns = cellSide(picture->image.width) / BLOCK;
        // If the cell is wider than the sheet, the loop never runs, top stays at height, and the
        // check below refuses the sheet.
        int top = height;
        int left = 0;
        for (int column = 0; column + columns <= width / BLOCK; ++column) {
            // A cell must clear the lowest-reaching of the columns it spans. With columns filled
            // to 32, 32, 16 and 16, one of two columns goes to the third, at 16. The strict
            // comparison keeps the leftmost of equal places.
            const int y = *std::max_element(filledTo.begin() + column, filledTo.begin() + column + columns);
            if (y < top) {
                top = y;
                left = column;
            }
        }
        const int bottom = top + cellSide(picture->image.height);
        if (bottom > height) return false;
        // Any gap above the cell in a shorter column is given up, since a column remembers only
        // how far down it is filled.
        std::fill_n(filledTo.begin() + left, columns, bottom);
        picture->x = left * BLOCK + GUTTER;
        picture->y = top + GUTTER;
    }
    return true;
}

void drawCell(const Picture& picture, Image& sheet) {
    const Image& image = picture.image;
    // Covers the whole cell, the rounding included, and clamping repeats the nearest edge pixel
    // outside the picture. The picture needs at least one pixel.
    for (int y = -GUTTER; y < cellSide(image.height) - GUTTER; ++y) {
        for (int x = -GUTTER; x < cellSide(image.width) - GUTTER; ++x) {
            sheet.at(picture.x + x, picture.y + y) =
                image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
}

} // namespace

Image pack(std::vector<Picture>& pictures) {
    std::vector<Picture*> tallestFirst;
    for (Picture& picture : pictures) tallestFirst.push_back(&picture);
    // Sorting pointers leaves the caller's order alone, and a stable sort gives equal heights the
    // same layout each time.
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [](const Picture* a, const Picture* b) { return a->image.height > b->image.height; });

    for (int width = 2 * BLOCK; width <= MAX_SIDE; width *= 2) {
        // Sizes go 16 by 8, 16 by 16, 32 by 16 and so on, each twice the area of the last, so the
        // first that fits is the smallest of them.
        for (const int height : {width / 2, width}) {
            if (!place(tallestFirst, width, height)) continue;
            Image sheet(width, height);
            for (const Picture& picture : pictures) drawCell(picture, sheet);
            return sheet;
        }
    }
    throw std::runtime_error("the pictures do not fit a sheet of " + std::to_string(MAX_SIDE) + " pixels square");
}

std::string describe(const std::vector<Picture>& pictures, const std::string& imagePath) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << imagePath << "\">\n";
    for (const Picture& picture : pictures) {
        xml << "  <SubTexture name=\"" << picture.name << "\" x=\"" << picture.x << "\" y=\"" << picture.y
            << "\" width=\"" << picture.image.width << "\" height=\"" << picture.image.height << "\" scale=\""
            << picture.scale << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    return xml.str();
}

} // namespace quillane::atlas_packer
