#pragma once

#include "colour.h"

#include <QString>

#include <bit>
#include <cstdint>
#include <type_traits>

namespace orvendal {

// What a cell read found.
enum class CellRead : std::uint8_t {
    Pixels, // its eight pixels were read
    Paper,  // every pixel is the white background
    Ink,    // every pixel is black
};

// Reads packed one a byte, cell k + j in byte j: 0x80 in every byte that is
// CellRead::Pixels and 0 in the others, so the cells that need their pixels
// are found a word at a time.
template <class Word>
constexpr Word pixelReadMarks(Word reads)
{
    static_assert(std::is_unsigned_v<Word>);
    static_assert(int(CellRead::Pixels) == 0 && sizeof(CellRead) == 1);
    static_assert(std::endian::native == std::endian::little, "cell k + j is byte j of the word");
    constexpr Word low7 = Word(~Word(0) / 0xFF * 0x7F);
    return Word(~(((reads & low7) + low7) | reads | low7));
}

// An off-screen picture that text is drawn into and read back from, pixel by
// pixel: what the engine needs of a renderer, and nothing more. One
// implementation renders with Qt, the tests use an in-memory bitmap.
class RasterSurface {
public:
    virtual ~RasterSurface() = default;

    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontItalic(bool italic) = 0;
    // Each character in the font's vertical form where it has one (the long
    // vowel mark upright, brackets turned): for vertical writing only.
    virtual void setVerticalForms(bool on) = 0;

    // Size of the picture in twips (1/1440 inch).
    virtual void setSize(float widthTwips, float heightTwips) = 0;

    // Only this much of the picture, from its top-left corner, is read after
    // each drawing (further right only as far as drawnWidth): an
    // implementation may leave the rest undrawn and uncleared.
    virtual void setScanArea(int widthPixels, int heightPixels) = 0;

    // Background everywhere, drawing position back to the top-left corner.
    virtual void clear() = 0;
    // Draws at the drawing position: the top of the text cell on pixel row 0.
    // All of the text, however wide: past the scan area, and past the
    // picture's width, which then grows to hold it.
    virtual void drawText(const QString &text) = 0;
    // How far from the left edge, in pixels, the last drawText's text reaches.
    // Boxes for missing glyphs or a very wide face can reach past the scan
    // area; the run then reads that far, so no character is lost.
    virtual int drawnWidth() const = 0;
    // 0x00BBGGRR, or kInvalidColour outside the picture.
    virtual Colour pixel(int x, int y) const = 0;

    // The eight pixels of the 2 x 4 cell whose top-left pixel is (x, y), left
    // before right, top to bottom: the same reads as eight pixel calls, in
    // one call, so an implementation can skip the per-pixel dispatch. Or,
    // with `pixels` left unread, that every one of them is the white
    // background or black: most cells of a banner are one or the other.
    virtual CellRead readCell(int x, int y, Colour pixels[8]) const
    {
        for (int row = 0; row < 4; ++row) {
            pixels[2 * row] = pixel(x, y + row);
            pixels[2 * row + 1] = pixel(x + 1, y + row);
        }
        return CellRead::Pixels;
    }

    // Cells first to first + count - 1 of the band whose top pixel row is
    // `top` (cell i covers pixel columns 2i and 2i + 1), as readCell reads
    // them: what cell k is in read[k], its eight pixels at pixels[8 * k].
    // Returns how many of them were read as Pixels, so a caller can skip
    // looking for them when there are none.
    virtual int readCells(int top, int first, int count, Colour *pixels, CellRead *read) const
    {
        int pixelCells = 0;
        for (int k = 0; k < count; ++k) {
            read[k] = readCell(2 * (first + k), top, pixels + 8 * k);
            pixelCells += read[k] == CellRead::Pixels;
        }
        return pixelCells;
    }

    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
};

}  // namespace orvendal
