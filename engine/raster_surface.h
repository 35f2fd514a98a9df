#pragma once

#include "colour.h"

#include <QString>

namespace orvendal {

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

    // Size of the picture in twips (1/1440 inch).
    virtual void setSize(float widthTwips, float heightTwips) = 0;

    // Background everywhere, drawing position back to the top-left corner.
    virtual void clear() = 0;
    // Draws at the drawing position: the top of the text cell on pixel row 0.
    virtual void drawText(const QString &text) = 0;
    // 0x00BBGGRR, or kInvalidColour outside the picture.
    virtual Colour pixel(int x, int y) const = 0;

    // The eight pixels of the 2 x 4 cell whose top-left pixel is (x, y), left
    // before right, top to bottom: the same reads as eight pixel calls, in
    // one call, so an implementation can skip the per-pixel dispatch.
    virtual void readCell(int x, int y, Colour pixels[8]) const
    {
        for (int row = 0; row < 4; ++row) {
            pixels[2 * row] = pixel(x, y + row);
            pixels[2 * row + 1] = pixel(x + 1, y + row);
        }
    }

    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;
};

}  // namespace orvendal
