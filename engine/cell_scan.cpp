#include "engine/cell_scan.h"

#include "engine/dark_pixel.h"
#include "engine/pixel_view.h"

#include <algorithm>
#include <cstring>

namespace orvendal {

namespace {

// Two white, or two black, RGB32 pixels side by side.
constexpr std::uint64_t kWhitePair = ~std::uint64_t(0);
constexpr std::uint64_t kBlackPair = 0xFF000000FF000000;

[[gnu::always_inline]] inline int darkInPair(std::uint64_t pair)
{
    return countsAsDark(PixelView::colourFromRgb32(std::uint32_t(pair)))
        + countsAsDark(PixelView::colourFromRgb32(std::uint32_t(pair >> 32)));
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
        const std::uint64_t upper = darkGreyBits(pairs[0]) + darkGreyBits(pairs[1]);
        const std::uint64_t lower = darkGreyBits(pairs[2]) + darkGreyBits(pairs[3]);
        return cellCode(int((upper + (upper >> 32)) & 7), int((lower + (lower >> 32)) & 7));
    }
    return cellCode(darkInPair(pairs[0]) + darkInPair(pairs[1]), darkInPair(pairs[2]) + darkInPair(pairs[3]));
}

// A cell on or past the picture's edge, pixel by pixel.
CellCode classifyAtEdge(const PixelView &view, int x, int top)
{
    int dark[2] = {0, 0};
    for (int row = 0; row < 4; ++row)
        dark[row / 2] += countsAsDark(view.pixel(x, top + row)) + countsAsDark(view.pixel(x + 1, top + row));
    return cellCode(dark[0], dark[1]);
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
