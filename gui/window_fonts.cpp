#include "gui/window_fonts.h"

#include "render/font_substitutes.h"

namespace orvendal {

namespace {

// By the family the name stands for here: Qt would find the same stand-in,
// but only after asking fontconfig for the missing family's fallbacks, for
// every control.
QFont fontOf(const QString &family, double points)
{
    QFont font(installedFamilyFor(family));
    font.setPointSizeF(points);
    return font;
}

}  // namespace

QFont windowFont()
{
    return fontOf(kFixedSys, 13.5);
}

QFont captionFont()
{
    return fontOf(kMsPGothic, 11.25);
}

QFont listFont()
{
    return fontOf(kMsPGothic, 12);
}

QFont replacementBoxFont()
{
    return fontOf(kMsGothic, 11.25);
}

QFont progressLabelFont()
{
    return fontOf(kMsGothic, 9);
}

}  // namespace orvendal
