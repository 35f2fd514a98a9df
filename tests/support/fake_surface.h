#pragma once

#include "raster_surface.h"

#include <QHash>
#include <QList>
#include <QPoint>

#include <vector>

namespace orvendal::testing {

// An in-memory bitmap standing in for real font rendering. Each character is
// drawn as the ASCII art registered for it ('#' black, '+' grey 127, '-' grey
// 128, anything else white), characters side by side from the left edge.
class FakeSurface final : public RasterSurface {
public:
    explicit FakeSurface(float twipsPerPixel = 15) : m_twipsPerPixel(twipsPerPixel) {}

    void setArt(const QString &character, const QStringList &rows) { m_art.insert(character, rows); }
    void recordReads(bool on) { m_recordReads = on; }
    // A picture narrower than the layout asks for, so the scan runs past its edge.
    void forceWidth(int pixels) { m_forcedWidth = pixels; }
    const QList<QPoint> &reads() const { return m_reads; }
    const QStringList &drawn() const { return m_drawn; }

    void setFontName(const QString &name) override { m_fontName = name; }
    QString fontName() const { return m_fontName; }
    void setFontSize(double points) override { m_points = points; }
    double fontSize() const { return m_points; }
    void setFontBold(bool bold) override { m_bold = bold; }
    bool fontBold() const { return m_bold; }
    void setFontItalic(bool italic) override { m_italic = italic; }
    bool fontItalic() const { return m_italic; }
    void setVerticalForms(bool on) override { m_verticalForms = on; }
    bool verticalForms() const { return m_verticalForms; }

    void setSize(float widthTwips, float heightTwips) override;
    void setScanArea(int, int) override {}
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }

    void clear() override;
    // A text wider than the picture widens it, unless forceWidth holds it.
    void drawText(const QString &text) override;
    int drawnWidth() const override { return m_drawnWidth; }
    Colour pixel(int x, int y) const override;

    float twipsPerPixelX() const override { return m_twipsPerPixel; }
    float twipsPerPixelY() const override { return m_twipsPerPixel; }
    QStringList installedFonts() const { return {m_fontName}; }

private:
    float m_twipsPerPixel;
    QString m_fontName = QStringLiteral("Fake");
    double m_points = 72;
    bool m_bold = false;
    bool m_italic = false;
    bool m_verticalForms = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<Colour> m_pixels;
    QHash<QString, QStringList> m_art;
    QStringList m_drawn;
    int m_forcedWidth = -1;
    int m_drawnWidth = 0;
    bool m_recordReads = false;
    mutable QList<QPoint> m_reads;
};

}  // namespace orvendal::testing
