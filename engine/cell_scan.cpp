#include "engine/cell_scan.h"

#include "engine/dark_pixel.h"
#include "engine/pixel_view.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvendal {

namespace {

// Two white, or two black, RGB32 pixels side by side.
constexpr std::uint64_t kWhitePair = ~std::uint64_t(0);
constexpr std::uint64_t kBlackPair = 0xFF000000FF000000;

// The bit of a pixel when it counts as dark, else 0.
[[gnu::always_inline]] inline CellCode darkBit(Colour colour, CellCode bit)
{
    return CellCode(countsAsDark(colour) * bit);
}

// Both pixels of a pair grey (red, green and blue alike), as black text on
// white paper draws every pixel but colour emoji's.
constexpr bool isGreyPair(std::uint64_t pair)
{
    return ((pair ^ (pair >> 8)) & 0x0000FFFF0000FFFF) == 0;
}

// A grey pixel counts as dark exactly when its value is below 128 (the
// rounded mean of three equal bytes is the byte): the top bit of its blue
// byte clear. How many of a pair's are, in the low bits of each half.
constexpr std::uint64_t darkGreyBits(std::uint64_t pair)
{
    return (~pair >> 7) & 0x0000000100000001;
}

// Where a pair read as one 64-bit word holds its left pixel and its right.
constexpr int kLeftHalf = std::endian::native == std::endian::little ? 0 : 32;
constexpr int kRightHalf = 32 - kLeftHalf;
static_assert(cellBit(0, 0) == 1 && cellBit(0, 1) == 2 && cellBit(0, 2) == 4 && cellBit(1, 0) == 8
                  && cellBit(1, 1) == 16 && cellBit(1, 2) == 32 && cellBit(0, 3) == 64 && cellBit(1, 3) == 128,
              "the grey cells' bits are placed as cellBit places them");

// Most cells of a banner are all paper or all ink: two tests decide them
// before any pixel is classified; of the rest, grey cells by a bit of each pixel.
CellCode classifyRows(const std::uint32_t *const rows[4], int x)
{
    std::uint64_t pairs[4];
    for (int i = 0; i < 4; ++i)
        std::memcpy(&pairs[i], rows[i] + x, sizeof pairs[i]);
    if ((pairs[0] & pairs[1] & pairs[2] & pairs[3]) == kWhitePair)
        return kPaperCell;
    if ((pairs[0] | pairs[1] | pairs[2] | pairs[3]) == kBlackPair)
        return kInkCell;
    if (isGreyPair(pairs[0]) && isGreyPair(pairs[1]) && isGreyPair(pairs[2]) && isGreyPair(pairs[3])) {
        // Rows 0 to 2 set bit `row` for their left pixel and bit `row` + 3
        // for their right; row 3 bits 6 and 7.
        const std::uint64_t upper = darkGreyBits(pairs[0]) | darkGreyBits(pairs[1]) << 1 | darkGreyBits(pairs[2]) << 2;
        const std::uint64_t last = darkGreyBits(pairs[3]);
        return CellCode((upper >> kLeftHalf & 7) | (upper >> kRightHalf & 7) << 3 | (last >> kLeftHalf & 1) << 6
                        | (last >> kRightHalf & 1) << 7);
    }
    CellCode code = 0;
    for (int row = 0; row < 4; ++row)
        code |= darkBit(PixelView::colourFromRgb32(rows[row][x]), cellBit(0, row))
            | darkBit(PixelView::colourFromRgb32(rows[row][x + 1]), cellBit(1, row));
    return code;
}

// A cell on or past the picture's edge, pixel by pixel.
CellCode classifyAtEdge(const PixelView &view, int x, int top)
{
    CellCode code = 0;
    for (int row = 0; row < 4; ++row)
        code |= darkBit(view.pixel(x, top + row), cellBit(0, row))
            | darkBit(view.pixel(x + 1, top + row), cellBit(1, row));
    return code;
}

}  // namespace

int scanBand(const PixelView &view, int top, std::span<CellCode> cells)
{
    const int count = int(cells.size());
    // Cells wholly inside the picture, and among them those the drawing may
    // have touched; the others inside are paper without a look.
    const bool bandInside = top >= 0 && top + 3 < view.height;
    const int inside = bandInside ? std::min(count, view.width / 2) : 0;
    const QRect &touched = view.touched;
    const bool bandTouched = top <= touched.bottom() && top + 3 >= touched.top();
    const int touchedFrom = bandTouched ? std::clamp(touched.left() / 2, 0, inside) : inside;
    const int touchedEnd = bandTouched ? std::clamp(touched.right() / 2 + 1, touchedFrom, inside) : inside;

    std::fill(cells.begin(), cells.begin() + touchedFrom, kPaperCell);
    int darkCells = 0;
    if (touchedFrom < touchedEnd) {
        const std::uint32_t *const rows[4] = {view.row(top), view.row(top + 1), view.row(top + 2),
                                              view.row(top + 3)};
        for (int cell = touchedFrom; cell < touchedEnd; ++cell) {
            cells[cell] = classifyRows(rows, 2 * cell);
            darkCells += cells[cell] != kPaperCell;
        }
    }
    std::fill(cells.begin() + touchedEnd, cells.begin() + inside, kPaperCell);
    for (int cell = inside; cell < count; ++cell) {
        cells[cell] = classifyAtEdge(view, 2 * cell, top);
        darkCells += cells[cell] != kPaperCell;
    }
    return darkCells;
}

}  // namespace orvendal
