#pragma once

#include "engine/text_renderer.h"
#include "render/glyph_tiles.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <QStringList>

#include <memory>

namespace orvendal {

class VerticalForms;

// The renderer on a QImage drawn with QPainter: black text on white,
// whatever the desktop's colour scheme, because the picture is never shown.
// Each glyph is drawn once for the font and kept (GlyphTiles), so a stream
// of banners costs about the same at every size.
class ImageRenderer final : public TextRenderer {
public:
    // At most this many pixels of a picture are held at once (64 MiB): a
    // larger one is drawn and read a part of its rows at a time.
    static constexpr qsizetype kHeldPixels = 16 * 1024 * 1024;

    // At the primary screen's resolution.
    ImageRenderer();
    // At this resolution, whatever the screen's.
    explicit ImageRenderer(Resolution resolution, qsizetype heldPixels = kHeldPixels);
    ~ImageRenderer() override;

    Resolution resolution() const override { return m_resolution; }
    void setFont(const FontRequest &font) override;
    QString fontFamily() const override;
    void preparePicture(QSize picture, QSize scanArea) override;
    int textWidth(const QString &text) override;
    using TextRenderer::draw;
    PixelView draw(const QString &text, int fromRow) override;
    QStringList charactersWithoutGlyphs(const QString &text) override;

    // The rows of the picture held after the last drawing: all of it, unless
    // it is larger than the renderer holds at once.
    const QImage &image() const { return m_image; }

private:
    struct Part {
        int first = 0; // rows first..end-1
        int end = 0;
        int width = 0;
    };
    struct LaidOutText {
        QList<QGlyphRun> runs;
        QRectF box; // the line's natural extent
    };
    // The text's glyphs as drawn, in a line `lineWidth` wide: in the font's
    // vertical forms where they are asked for.
    LaidOutText glyphRuns(const QString &text, qreal lineWidth);
    // False when the memory for a glyph was refused.
    bool layOut(const QString &text);
    // The rows held for a drawing from `fromRow`.
    Part partFrom(int fromRow) const;
    // Makes the part's rows white and held. False when the memory was refused.
    bool hold(const Part &part);
    // The text's glyphs onto the held rows, within `area` of the picture.
    void paint(const QRect &area);
    // One past the last column from `from` to `to` that holds a dark pixel
    // in the held rows the scan reads; `from` when none does.
    int darkReach(int from, int to) const;
    // The same over every row the scan reads, a part at a time; -1 when the
    // memory was refused.
    int darkReachByParts(int from, int to);
    PixelView view() const;

    Resolution m_resolution;
    qsizetype m_heldPixels;
    // At the picture's resolution, for the layout and the metrics.
    QImage m_probe;
    QFont m_font;
    FontRequest m_request;
    bool m_fontSet = false;
    // The family has no bold face: its regular one is emboldened here.
    bool m_embolden = false;
    // An em: how far past their boxes slanted and bold glyphs may reach.
    int m_margin = 0;
    GlyphTiles m_tiles;
    // Each character's width, asked for before every banner.
    QHash<QString, int> m_widths;
    // Whether the font, or else any installed font, has a character, asked
    // after every banner; the font's own made when first asked.
    QRawFont m_ownGlyphs;
    QHash<char32_t, bool> m_installedGlyphs;
    // Made when first turned on, and kept with the face of its font.
    std::unique_ptr<VerticalForms> m_verticalForms;
    bool m_useVerticalForms = false;

    // The picture: its size, widened when a drawing reaches past it, and
    // what the scan reads of it.
    QSize m_picture;
    int m_width = 0;
    QRect m_scanArea;

    // The text laid out last, until the picture or the font changes.
    bool m_laidOut = false;
    QString m_text;
    PlacedGlyphs m_placed;
    int m_inkRight = 0;
    // What the scan reads, and within it what the drawing may touch.
    QRect m_read;
    QRect m_reach;
    int m_scanWidth = 0;
    int m_inkReach = 0;
    bool m_inkReachKnown = false;

    // The rows held, from m_imageTop, and what was drawn on them since they
    // were last cleared, in the picture's coordinates.
    QImage m_image;
    int m_imageTop = 0;
    QRect m_dirty;
};

// The primary screen's resolution; 96 dots per inch when there is none.
Resolution screenResolution();

// Keeps the environment from changing how Qt draws glyphs: a program calls it
// before Qt draws anything. QT_MAX_CACHED_GLYPH_SIZE moves the size up to
// which Qt draws glyphs from FreeType's renderings, which the renderer keeps
// at Qt's own 64 pixels (and above it, Qt's cached drawing leaves a banner blank).
void keepGlyphDrawingFromTheEnvironment();

}  // namespace orvendal
