#include "render/glyph_tiles.h"

#include "render/address_space.h"
#include "render/emboldened_glyphs.h"
#include "render/emboldened_outline.h"
#include "render/glyph_bounds.h"

#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace orvendal {

namespace {

// Up to this size Qt's raster engine draws glyphs from FreeType's renderings,
// which it caches; above it, and at every size when told otherwise by
// QT_MAX_CACHED_GLYPH_SIZE, it fills their outlines itself.
constexpr qreal kQtCachedGlyphPixels = 64;
// Glyphs whose boxes are kept: more than the commonest kanji.
constexpr qsizetype kKeptShapes = 8192;

// The part of `area` of the picture with any coverage; empty when none.
QRect coveredPart(const QImage &picture, const QRect &area)
{
    QRect covered;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        int left = area.left();
        while (left <= area.right() && qAlpha(row[left]) == 0)
            ++left;
        if (left > area.right())
            continue;
        int right = area.right();
        while (qAlpha(row[right]) == 0)
            --right;
        covered |= QRect(left, y, right - left + 1, 1);
    }
    return covered;
}

}  // namespace

size_t qHash(const GlyphTiles::GlyphKey &key, size_t seed)
{
    return qHashMulti(seed, key.font, key.glyph);
}

size_t qHash(const GlyphTiles::TileKey &key, size_t seed)
{
    return qHashMulti(seed, key.glyph.font, key.glyph.glyph, key.dx, key.dy);
}

void PlacedGlyphs::draw(QPainter &painter) const
{
    for (const Tile &tile : tiles)
        painter.drawImage(tile.at, tile.coverage);
    for (const QGlyphRun &run : unoutlined)
        painter.drawGlyphRun(QPointF(), run);
}

GlyphTiles::GlyphTiles(qsizetype budgetBytes) : m_tiles(budgetBytes) {}

void GlyphTiles::clear()
{
    m_tiles.clear();
    m_shapes.clear();
    m_fonts.clear();
}

int GlyphTiles::fontIndex(const QRawFont &font)
{
    // A text draws with its font and perhaps a few fallbacks: a short list.
    for (qsizetype index = 0; index < m_fonts.size(); ++index)
        if (m_fonts[index].raw == font)
            return int(index);
    // Google's and Apple's tables of colour bitmaps.
    m_fonts.append({font, !font.fontTable("CBLC").isEmpty() || !font.fontTable("sbix").isEmpty()});
    return int(m_fonts.size() - 1);
}

GlyphTiles::Shape &GlyphTiles::shape(const GlyphKey &key, bool embolden)
{
    if (const auto found = m_shapes.find(key); found != m_shapes.end())
        return *found;
    // A box is a few bytes, but a stream of texts may bring every glyph of a font.
    if (m_shapes.size() >= kKeptShapes)
        m_shapes.clear();
    const Font &font = m_fonts[key.font];
    Shape shape;
    // The bounds the renderer has always taken: an emboldened outline's own
    // box, else the box the font gives the glyph.
    shape.box = font.raw.boundingRect(key.glyph);
    if (font.colourBitmaps) {
        shape.outlined = false;
    } else if (embolden || font.raw.pixelSize() > kQtCachedGlyphPixels) {
        shape.outline = font.raw.pathForGlyph(key.glyph);
        shape.outlined = !shape.outline.isEmpty();
        if (shape.outlined && embolden) {
            shape.outline = emboldenedOutline(shape.outline, boldStrength(font.raw.pixelSize()));
            shape.box = shape.outline.boundingRect();
        }
    }
    return *m_shapes.insert(key, shape);
}

std::optional<GlyphTiles::Tile> GlyphTiles::drawTile(const GlyphKey &key, Shape &shape, QPointF origin, bool embolden)
{
    const QRawFont &font = m_fonts[key.font].raw;
    const bool filled = embolden || font.pixelSize() > kQtCachedGlyphPixels;
    // Its picture made again, should it have gone from the budget.
    if (filled && shape.outline.isEmpty()) {
        shape.outline = font.pathForGlyph(key.glyph);
        if (embolden)
            shape.outline = emboldenedOutline(shape.outline, boldStrength(font.pixelSize()));
    }

    // Filled, the glyph stays within its outline's box; FreeType's rendering
    // may move a little with hinting and slant, so it is given room and
    // looked for again further out should it touch the edge.
    const QRectF bounds = filled ? shape.outline.boundingRect() : shape.box;
    int room = filled ? 1 : 2 + int(std::ceil(font.pixelSize() / 8));
    Tile tile;
    for (int attempt = 0;; ++attempt) {
        const QRect area = bounds.translated(origin).toAlignedRect().adjusted(-room, -room, room, room);
        // Under a limit on the process's memory, Qt's drawing fails without a
        // word where the picture was had: room for it and its copy first.
        if (!addressSpaceHolds(2 * qint64(area.width()) * area.height() * 4))
            return std::nullopt;
        // One canvas for every glyph: a new picture would need a paint engine of its own.
        if (m_canvas.width() < area.width() || m_canvas.height() < area.height()) {
            m_canvas = QImage(std::max(m_canvas.width(), area.width()), std::max(m_canvas.height(), area.height()),
                              QImage::Format_ARGB32_Premultiplied);
            if (m_canvas.isNull())
                return std::nullopt; // the memory was refused
        }
        const QRect drawn(QPoint(0, 0), area.size());
        for (int y = 0; y < drawn.height(); ++y)
            std::memset(m_canvas.scanLine(y), 0, std::size_t(drawn.width()) * 4);
        QPainter painter(&m_canvas);
        painter.setClipRect(drawn);
        const QPointF at = origin - QPointF(area.topLeft());
        if (filled) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(shape.outline.translated(at), Qt::black);
        } else {
            QGlyphRun run;
            run.setRawFont(font);
            run.setGlyphIndexes({key.glyph});
            run.setPositions({at});
            painter.setPen(Qt::black);
            painter.drawGlyphRun(QPointF(), run);
        }
        painter.end();
        const QRect covered = coveredPart(m_canvas, drawn);
        if (covered.isEmpty() || drawn.adjusted(1, 1, -1, -1).contains(covered) || filled || attempt == 3) {
            tile.offset = area.topLeft() + covered.topLeft();
            if (!covered.isEmpty()) {
                tile.coverage = m_canvas.copy(covered);
                if (tile.coverage.isNull())
                    return std::nullopt;
            }
            // Kept in its picture: the outline is needed no more.
            shape.outline = QPainterPath();
            return tile;
        }
        room *= 2;
    }
}

template<typename Each> void GlyphTiles::forEachGlyph(const QList<QGlyphRun> &runs, bool embolden, Each each)
{
    for (const QGlyphRun &run : runs) {
        const int font = fontIndex(run.rawFont());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const GlyphKey key{font, glyphs[i]};
            if (!each(run, key, shape(key, embolden), positions[i]))
                return;
        }
    }
}

QRectF GlyphTiles::inkBounds(const QList<QGlyphRun> &runs, bool embolden)
{
    QRectF bounds;
    forEachGlyph(runs, embolden, [&](const QGlyphRun &run, const GlyphKey &, const Shape &shape, QPointF at) {
        const bool emboldened = embolden && shape.outlined;
        const QPointF shift = emboldened ? boldShift(run.rawFont().pixelSize()) : QPointF();
        if (emboldened || !shape.box.isEmpty())
            bounds |= shape.box.translated(at + shift)
                          .adjusted(-kSmoothingMargin, -kSmoothingMargin, kSmoothingMargin, kSmoothingMargin);
        return true;
    });
    return bounds;
}

PlacedGlyphs GlyphTiles::place(const QList<QGlyphRun> &runs, bool embolden)
{
    PlacedGlyphs placed;
    // The glyphs Qt draws, as runs of their own.
    QGlyphRun unoutlined;
    const auto keepUnoutlined = [&] {
        if (!unoutlined.glyphIndexes().isEmpty())
            placed.unoutlined.append(unoutlined);
        unoutlined = QGlyphRun();
    };
    const QGlyphRun *lastRun = nullptr;
    forEachGlyph(runs, embolden, [&](const QGlyphRun &run, const GlyphKey &key, Shape &shape, QPointF at) {
        if (&run != lastRun) {
            keepUnoutlined();
            lastRun = &run;
        }
        // Laid-out positions are in 64ths of a pixel: the offset from the
        // pixel is exact wherever the glyph stands, so its picture is found again.
        const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
        if (!shape.outlined) {
            if (unoutlined.glyphIndexes().isEmpty()) {
                unoutlined = run;
                unoutlined.setGlyphIndexes({});
                unoutlined.setPositions({});
            }
            QList<quint32> glyphs = unoutlined.glyphIndexes();
            QList<QPointF> positions = unoutlined.positions();
            glyphs.append(key.glyph);
            // Qt places a colour bitmap at the pixel its origin falls in and
            // keeps one copy for each quarter of a pixel it was asked for:
            // from the pixel's edge it is drawn the same, and kept once.
            positions.append(m_fonts[key.font].colourBitmaps ? QPointF(pixel.x(), at.y()) : at);
            unoutlined.setGlyphIndexes(glyphs);
            unoutlined.setPositions(positions);
            return true;
        }
        const QPointF phase = at - QPointF(pixel);
        const TileKey tileKey{key, phase.x(), phase.y()};
        std::optional<Tile> drawn;
        const Tile *tile = m_tiles.object(tileKey);
        if (!tile) {
            const QPointF shift = embolden ? boldShift(run.rawFont().pixelSize()) : QPointF();
            drawn = drawTile(key, shape, phase + shift, embolden);
            if (!drawn) {
                placed.refused = true;
                return false;
            }
            m_tiles.insert(tileKey, new Tile(*drawn), sizeof(Tile) + drawn->coverage.sizeInBytes());
            tile = &*drawn;
        }
        if (!tile->coverage.isNull())
            placed.tiles.append({pixel + tile->offset, tile->coverage});
        return true;
    });
    keepUnoutlined();
    placed.inkBounds = inkBounds(runs, embolden);
    return placed;
}

}  // namespace orvendal
