#pragma once

#include <cstdint>
#include <span>

namespace orvendal {

struct PixelView;

// A cell's dark samples, packed: how many of its upper four pixels count as
// dark, times five, plus how many of its lower four do.
using CellCode = std::uint8_t;

constexpr CellCode cellCode(int upper, int lower)
{
    return CellCode(upper * 5 + lower);
}
constexpr int upperDark(CellCode code) { return code / 5; }
constexpr int lowerDark(CellCode code) { return code % 5; }

inline constexpr CellCode kPaperCell = cellCode(0, 0);
inline constexpr CellCode kInkCell = cellCode(4, 4);
inline constexpr int kCellCodes = 25;

// Reads the band of cells whose top pixel row is `top` into `cells`: cell i
// covers pixel columns 2i and 2i + 1 and rows top to top + 3. Pixels outside
// the picture count as dark. Returns how many cells have a dark sample.
int scanBand(const PixelView &view, int top, std::span<CellCode> cells);

}  // namespace orvendal
