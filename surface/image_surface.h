#pragma once

#include "raster_surface.h"

#include <QFont>
#include <QImage>
#include <QtEndian>
#include <QRect>

#include <memory>
#include <utility>

namespace orvendal {

class VerticalForms;

// Qt's 0xAARRGGBB to the surface's 0x00BBGGRR.
inline Colour colourFromRgb(QRgb argb)
{
    return Colour(qbswap(quint32(argb)) >> 8); // 0xBBGGRRAA, then the alpha byte out
}

// The raster surface on a QImage drawn with QPainter: black text on white,
// whatever the desktop's colour scheme, because the picture is never shown.
class ImageSurface final : public RasterSurface {
public:
    // At the primary screen's resolution.
    ImageSurface();
    ~ImageSurface() override;
    // At this resolution, whatever the screen's: horizontal and vertical
    // twips per pixel.
    explicit ImageSurface(std::pair<float, float> twipsPerPixel);

    void setFontName(const QString &name) override;
    // The family really used, which may differ from the one asked for.
    QString fontName() const;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override { m_font.setBold(bold); }
    void setFontItalic(bool italic) override { m_font.setItalic(italic); }
    void setVerticalForms(bool on) override;

    void setSize(float widthTwips, float heightTwips) override;
    void setScanArea(int widthPixels, int heightPixels) override;

    void clear() override;
    void drawText(const QString &text) override;
    int drawnWidth() const override { return m_drawnWidth; }

    Colour pixel(int x, int y) const override
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return kInvalidColour;
        return colourFromRgb(reinterpret_cast<const QRgb *>(m_bits + y * m_bytesPerLine)[x]);
    }

    CellRead readCell(int x, int y, Colour pixels[8]) const override;

    int readCells(int top, int first, int count, Colour *pixels, CellRead *read) const override;

    float twipsPerPixelX() const override { return m_twipsPerPixelX; }
    float twipsPerPixelY() const override { return m_twipsPerPixelY; }

    // The families a user may choose from, each face once, collated.
    QStringList installedFonts() const;

    const QImage &image() const { return m_image; }

private:

    void resizeImage(int width, int height);
    void widenImage(int width);

    QFont m_font;
    float m_twipsPerPixelX = 15;
    float m_twipsPerPixelY = 15;
    QImage m_image;
    // Cached so a pixel read is a bounds check and one load.
    const uchar *m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    int m_width = 0;
    int m_height = 0;
    qreal m_drawingY = 0;
    int m_drawnWidth = 0;
    // What the drawings since the last clear may have touched.
    QRect m_dirty;
    // What the scan reads; drawing is clipped to it.
    QRect m_scanArea;
    // Made when first turned on, and kept with the face of its font.
    std::unique_ptr<VerticalForms> m_verticalForms;
    bool m_useVerticalForms = false;
};

// Horizontal and vertical twips per pixel of the primary screen; 15 and 15
// (96 dots per inch) when there is none.
std::pair<float, float> screenTwipsPerPixel();

}  // namespace orvendal
