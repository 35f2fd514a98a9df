#pragma once

#include "engine/colour.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvendal {

// A read-only view of the picture a renderer drew into, valid until its next
// drawing: rows of 32-bit 0xFFRRGGBB words, as Qt's RGB32 images hold them.
// Only what the scan reads is held: the rows from firstRow to endRow, a large
// picture a part of them at a time, and the columns up to heldWidth.
struct PixelView {
    const std::uint32_t *bits = nullptr; // row firstRow
    std::ptrdiff_t wordsPerLine = 0;
    int width = 0;
    int height = 0;
    int firstRow = 0;
    int endRow = std::numeric_limits<int>::max();   // one past the last row held
    int heldWidth = std::numeric_limits<int>::max(); // past it the picture is paper
    // Outside this rectangle every pixel of the picture is white paper: the
    // drawing touched nothing there.
    QRect touched;
    // How far from the left edge, in pixels, dark pixels reach in the rows
    // the scan reads: exact where they reach past the scan area, otherwise
    // a bound no wider than it. The advance of the text does not count.
    int inkReach = 0;

    // False when the renderer could not have the picture.
    bool hasPicture() const { return bits != nullptr; }
    // Whether every row of the band of four from `top` that lies in the
    // picture is held.
    bool holdsBand(int top) const
    {
        const int from = std::max(top, 0);
        const int to = std::min(top + 4, height);
        return from >= to || (from >= firstRow && to <= endRow);
    }

    const std::uint32_t *row(int y) const { return bits + std::ptrdiff_t(y - firstRow) * wordsPerLine; }

    // 0x00BBGGRR, or kInvalidColour outside the picture. What is not held
    // reads as paper: a scan asks only for what is (holdsBand).
    Colour pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return kInvalidColour;
        if (x >= heldWidth || y < firstRow || y >= endRow)
            return 0x00FFFFFF;
        return colourFromRgb32(row(y)[x]);
    }

    static Colour colourFromRgb32(std::uint32_t argb)
    {
        return Colour(((argb & 0xff) << 16) | (argb & 0xff00) | ((argb >> 16) & 0xff));
    }
};

}  // namespace orvendal
