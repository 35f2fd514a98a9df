#pragma once

#include <QCache>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRawFont>
#include <QRectF>

#include <optional>

class QPainter;

namespace orvendal {

// A text's glyphs ready to draw: each one's picture at the pixel it goes to,
// and those without an outline (colour emoji), which Qt draws from a cache
// of its own.
struct PlacedGlyphs {
    struct Tile {
        QPoint at;
        QImage coverage; // black, its alpha the glyph's coverage
    };
    QList<Tile> tiles;
    QList<QGlyphRun> unoutlined;
    // How far their ink may reach: each glyph's box where it is placed, and
    // a pixel of smoothing around it.
    QRectF inkBounds;
    // A glyph's picture could not be had: the memory was refused.
    bool refused = false;

    void draw(QPainter &painter) const;
};

// Each glyph of the renderer's font drawn once, at the offset from the pixel
// grid it is placed at, and kept for every drawing after it, within a budget
// of memory (the least used go first). What a glyph's picture is:
// - up to 64 pixels an em, what Qt draws of it, its FreeType rendering with
//   the font's hinting, as Qt's own glyph cache keeps it;
// - above, its outline filled as Qt fills it there, one glyph at a time;
// - in bold without a bold face, its outline emboldened and filled.
// Filled this way, a glyph comes out the same whatever QT_MAX_CACHED_GLYPH_SIZE
// says, where Qt's drawing of text would leave it blank.
class GlyphTiles {
public:
    explicit GlyphTiles(qsizetype budgetBytes);

    // Forgets every glyph: the font changed.
    void clear();
    // The runs' glyphs, each drawn now where it is not kept yet.
    PlacedGlyphs place(const QList<QGlyphRun> &runs, bool embolden);
    // How far the runs' ink may reach, as place gives it, without drawing them.
    QRectF inkBounds(const QList<QGlyphRun> &runs, bool embolden);

private:
    struct Font {
        QRawFont raw;
        // Its glyphs are colour bitmaps (emoji): Qt draws them, and asking
        // it for their outlines would leave its drawing of them blank.
        bool colourBitmaps = false;
    };
    // What a glyph is, wherever it stands.
    struct Shape {
        bool outlined = true; // false: Qt draws it (a colour bitmap, or nothing to fill)
        QRectF box;           // its ink's box from its origin
        QPainterPath outline; // what is filled, until its picture is made
    };
    struct GlyphKey {
        int font = 0;
        quint32 glyph = 0;
        bool operator==(const GlyphKey &) const = default;
    };
    friend size_t qHash(const GlyphKey &key, size_t seed);
    struct TileKey {
        GlyphKey glyph;
        // Where the glyph's origin lies within its pixel.
        qreal dx = 0;
        qreal dy = 0;
        bool operator==(const TileKey &) const = default;
    };
    friend size_t qHash(const TileKey &key, size_t seed);
    struct Tile {
        QPoint offset;   // from the origin's pixel to the picture's corner
        QImage coverage; // null: it covers no pixel
    };

    int fontIndex(const QRawFont &font);
    Shape &shape(const GlyphKey &key, bool embolden);
    // The glyph with its origin at `origin` from the corner of a pixel;
    // nothing when the memory for it was refused.
    std::optional<Tile> drawTile(const GlyphKey &key, Shape &shape, QPointF origin, bool embolden);
    // Calls `each(run, glyph, shape, position)` for every glyph of the runs, until it returns false.
    template<typename Each> void forEachGlyph(const QList<QGlyphRun> &runs, bool embolden, Each each);

    QList<Font> m_fonts;
    QHash<GlyphKey, Shape> m_shapes;
    QCache<TileKey, Tile> m_tiles;
    QImage m_canvas;
};

}  // namespace orvendal
