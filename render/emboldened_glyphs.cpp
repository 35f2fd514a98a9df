#include "render/emboldened_glyphs.h"

#include "render/emboldened_outline.h"
#include "render/glyph_bounds.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPen>
#include <QRawFont>

namespace orvendal {

bool hasBoldFace(const QString &family)
{
    for (const QString &style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold)
            return true;
    return false;
}

qreal boldStrength(qreal pixelSize)
{
    return pixelSize / 48;
}

EmboldenedGlyphs::EmboldenedGlyphs(const QList<QGlyphRun> &runs)
{
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const qreal strength = boldStrength(font.pixelSize());
        const QPointF keptEdges(strength, -strength);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QList<quint32> unoutlined;
        QList<QPointF> unoutlinedPositions;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPainterPath outline = font.pathForGlyph(glyphs[i]);
            if (outline.isEmpty()) {
                unoutlined.append(glyphs[i]);
                unoutlinedPositions.append(positions[i]);
                continue;
            }
            m_outlines.append(emboldenedOutline(outline, strength).translated(positions[i] + keptEdges));
        }
        if (!unoutlined.isEmpty()) {
            QGlyphRun rest = run;
            rest.setGlyphIndexes(unoutlined);
            rest.setPositions(unoutlinedPositions);
            m_unoutlined.append(rest);
        }
    }
}

QRectF EmboldenedGlyphs::inkBounds() const
{
    QRectF bounds = glyphBounds(m_unoutlined);
    for (const QPainterPath &outline : m_outlines)
        bounds |= outline.boundingRect().adjusted(-kSmoothingMargin, -kSmoothingMargin, kSmoothingMargin,
                                                 kSmoothingMargin);
    return bounds;
}

void EmboldenedGlyphs::draw(QPainter &painter) const
{
    painter.save();
    const QBrush ink = painter.pen().brush();
    painter.setRenderHint(QPainter::Antialiasing);
    // One glyph at a time: Qt fills many small paths much faster than one large one.
    for (const QPainterPath &outline : m_outlines)
        painter.fillPath(outline, ink);
    for (const QGlyphRun &run : m_unoutlined)
        painter.drawGlyphRun(QPointF(), run);
    painter.restore();
}

}  // namespace orvendal
