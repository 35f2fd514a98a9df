#pragma once

#include "colour.h"

#include <QString>
#include <QStringList>

namespace orvendal {

// An off-screen picture that text is drawn into and read back from, pixel by
// pixel. The engine only ever sees this contract; one implementation renders
// with Qt, the tests use an in-memory bitmap.
class RasterSurface {
public:
    virtual ~RasterSurface() = default;

    virtual void SetFontName(const QString &name) = 0;
    // The family really used, which may differ from the one asked for.
    virtual QString FontName() const = 0;
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontItalic(bool italic) = 0;
    virtual bool FontItalic() const = 0;

    // Size of the picture in twips (1/1440 inch).
    virtual void SetSize(float widthTwips, float heightTwips) = 0;
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;

    // Background everywhere, drawing position back to the top-left corner.
    virtual void Clear() = 0;
    // Draws at the drawing position: the top of the text cell on pixel row 0.
    virtual void DrawText(const QString &text) = 0;
    // 0x00BBGGRR, or kInvalidColour outside the picture.
    virtual Colour GetPixel(int x, int y) const = 0;

    // The eight pixels of the 2 x 4 cell whose top-left pixel is (x, y), left
    // before right, top to bottom: the same reads as eight GetPixel calls, in
    // one call, so an implementation can skip the per-pixel dispatch.
    virtual void ReadCell(int x, int y, Colour pixels[8]) const
    {
        for (int row = 0; row < 4; ++row) {
            pixels[2 * row] = GetPixel(x, y + row);
            pixels[2 * row + 1] = GetPixel(x + 1, y + row);
        }
    }

    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;

    virtual QStringList InstalledFonts() const = 0;
};

}  // namespace orvendal
