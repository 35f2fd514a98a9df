#pragma once

#include <QList>
#include <QRectF>

class QGlyphRun;

namespace orvendal {

// What the ink bounds allow around the glyphs' own boxes for smoothing, in
// pixels; no pixel past a box is dark, as coverage never leaves the outline.
inline constexpr qreal kSmoothingMargin = 1;

// How far the ink of the runs' glyphs may reach: the union of each glyph's
// own box where it is placed, and the smoothing margin around it.
QRectF glyphBounds(const QList<QGlyphRun> &runs);

}  // namespace orvendal
