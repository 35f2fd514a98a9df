#pragma once

#include <QPointF>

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

// Where an emboldened outline goes from the glyph's origin: grown to the
// right and up with its left and bottom edges kept, as FreeType grows one.
QPointF boldShift(qreal pixelSize);

}  // namespace orvendal
