/*
 * Tells whether a family needs emboldening and by how much, in proportion to the pixel size.
 */
#include "render/emboldened_glyphs.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace orvendal {

bool hasBoldFace(const QString &family)
{
    // A family whose heaviest style is Medium has no bold face, nor has one without styles.
    for (const QString &style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold)
            return true;
    return false;
}

qreal boldStrength(qreal pixelSize)
{
    return pixelSize / 48;
}

QPointF boldShift(qreal pixelSize)
{
    const qreal strength = boldStrength(pixelSize);
    // With y pointing down, minus means up: 96 pixels give (2, -2).
    return {strength, -strength};
}

}  // namespace orvendal
