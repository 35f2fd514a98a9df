#pragma once

#include <QList>
#include <QRectF>

class QGlyphRun;

namespace orvendal {

// How far the ink of the runs' glyphs may reach: the union of each glyph's
// own box where it is placed, and a pixel of smoothing around it.
QRectF glyphBounds(const QList<QGlyphRun> &runs);

}  // namespace orvendal
