#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainterPath>
#include <QRectF>

class QPainter;
class QString;

namespace orvendal {

// Whether the family has a face of its own for bold; Qt slants it for
// italic where it has no slanted one. A family that has none is emboldened
// here, not by Qt: Qt's FreeType engine stops at 64 pixels and other
// platforms' engines embolden by other amounts.
bool hasBoldFace(const QString &family);

// How far each edge of a glyph moves out in bold, in pixels, for an em of
// `pixelSize`: in all an em / 24, what FreeType gives a face without bold,
// so the strokes thicken in proportion at every size.
qreal boldStrength(qreal pixelSize);

// The runs' glyphs in bold: each outline emboldened and placed, grown to the
// right and up with its left and bottom edges kept, as FreeType grows one.
// Glyphs without an outline (colour emoji) stay as they are.
class EmboldenedGlyphs {
public:
    explicit EmboldenedGlyphs(const QList<QGlyphRun> &runs);

    // How far their ink may reach, a pixel of smoothing included.
    QRectF inkBounds() const;
    // In the painter's pen colour.
    void draw(QPainter &painter) const;

private:
    QList<QPainterPath> m_outlines;
    QList<QGlyphRun> m_unoutlined;
};

}  // namespace orvendal
