#pragma once

#include <cstdint>
#include <span>

namespace orvendal {

struct PixelView;

// A cell's eight samples, one bit each, set where the pixel counts as dark.
// The bits are those of the Unicode Braille pattern with a dot on every dark
// pixel (dots 1, 2, 3, 7 down the left column, 4, 5, 6, 8 down the right),
// so the dots glyph of a cell is U+2800 plus its code, and every other glyph
// set reads the counts of its halves from it.
using CellCode = std::uint8_t;

// The bit of the pixel in `column` (0 or 1) and `row` (0 to 3) of a cell.
constexpr CellCode cellBit(int column, int row)
{
    return CellCode(row < 3 ? 1u << (row + 3 * column) : 0x40u << column);
}

inline constexpr CellCode kUpperHalf = cellBit(0, 0) | cellBit(1, 0) | cellBit(0, 1) | cellBit(1, 1);
inline constexpr CellCode kLowerHalf = CellCode(~kUpperHalf);

// The bits set among a cell's eight, by halves: without a popcount
// instruction in the baseline std::popcount is a library call.
constexpr int darkSamples(CellCode bits)
{
    unsigned count = bits - ((bits >> 1) & 0x55u);
    count = (count & 0x33u) + ((count >> 2) & 0x33u);
    return int((count + (count >> 4)) & 0x0Fu);
}
constexpr int upperDark(CellCode code) { return darkSamples(code & kUpperHalf); }
constexpr int lowerDark(CellCode code) { return darkSamples(code & kLowerHalf); }

inline constexpr CellCode kPaperCell = 0;
inline constexpr CellCode kInkCell = 0xFF;
inline constexpr int kCellCodes = 256;

// Reads the band of cells whose top pixel row is `top` into `cells`: cell i
// covers pixel columns 2i and 2i + 1 and rows top to top + 3. Pixels outside
// the picture count as dark. Returns how many cells have a dark sample.
int scanBand(const PixelView &view, int top, std::span<CellCode> cells);

}  // namespace orvendal
