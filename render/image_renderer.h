#pragma once

#include "engine/text_renderer.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <memory>

namespace orvendal {

class VerticalForms;

// The renderer on a QImage drawn with QPainter: black text on white,
// whatever the desktop's colour scheme, because the picture is never shown.
class ImageRenderer final : public TextRenderer {
public:
    // At the primary screen's resolution.
    ImageRenderer();
    // At this resolution, whatever the screen's.
    explicit ImageRenderer(Resolution resolution);
    ~ImageRenderer() override;

    Resolution resolution() const override { return m_resolution; }
    void setFont(const FontRequest &font) override;
    QString fontFamily() const override;
    void preparePicture(QSize picture, QSize scanArea) override;
    int textWidth(const QString &text) override;
    PixelView draw(const QString &text) override;
    QStringList charactersWithoutGlyphs(const QString &text) override;

    const QImage &image() const { return m_image; }

private:
    void resizeImage(int width, int height);
    // False, with no picture left, when the memory was refused.
    bool widenImage(int width);
    void clear();
    PixelView view() const;
    // One past the last column from `from` to `to` that holds a dark pixel
    // in the rows the scan reads; `from` when none does.
    int darkReach(int from, int to) const;

    Resolution m_resolution;
    QFont m_font;
    QImage m_image;
    int m_inkReach = 0;
    // The family has no bold face: its regular one is emboldened here.
    bool m_embolden = false;
    // What the drawings since the last clear may have touched.
    QRect m_dirty;
    // What the scan reads; drawing is clipped to it.
    QRect m_scanArea;
    // Made when first turned on, and kept with the face of its font.
    std::unique_ptr<VerticalForms> m_verticalForms;
    bool m_useVerticalForms = false;
};

// The primary screen's resolution; 96 dots per inch when there is none.
Resolution screenResolution();

}  // namespace orvendal
