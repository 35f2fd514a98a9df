/*
 * Unites the glyphs' font boxes, each moved to its position and widened for smoothing, into one
 * rectangle, null when no glyph has ink.
 */
#include "render/glyph_bounds.h"

#include <QGlyphRun>
#include <QRawFont>

namespace orvendal {

QRectF glyphBounds(const QList<QGlyphRun> &runs)
{
    QRectF bounds;
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs[i]);
            // Tested before widening: the margin would make a blank glyph's 0 by 0 box 2 by 2,
            // stretching the bounds.
            if (!box.isEmpty())
                bounds |= box.translated(positions[i]).adjusted(-kSmoothingMargin, -kSmoothingMargin, kSmoothingMargin,
                                                               kSmoothingMargin);
        }
    }
    return bounds;
}

}  // namespace orvendal
