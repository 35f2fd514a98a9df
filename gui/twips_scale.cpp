/*
 * Turns twips into whole pixels by dividing by the screen's twips per pixel, with a separate
 * factor for each axis.
 */
#include "gui/twips_scale.h"

#include "render/image_renderer.h"

#include <QtMath>

namespace orvendal {

TwipsScale TwipsScale::fromScreen()
{
    const Resolution screen = screenResolution();
    return {screen.twipsPerPixelX, screen.twipsPerPixelY};
}

int TwipsScale::toPixelsX(double twips) const
{
    return qRound(twips / perPixelX);
}

int TwipsScale::toPixelsY(double twips) const
{
    return qRound(twips / perPixelY);
}

QRect TwipsScale::toPixels(int left, int top, int width, int height) const
{
    // Edges are rounded, not sizes, so neighbouring controls keep their gaps.
    const int x = toPixelsX(left);
    // At 15 twips a pixel, left 20 and width 20 give edges 1 and 3, so 2 pixels, though 20 twips
    // alone round to 1; a neighbour starting at 40 begins at pixel 3.
    const int y = toPixelsY(top);
    return QRect(x, y, toPixelsX(left + width) - x, toPixelsY(top + height) - y);
}

}  // namespace orvendal
