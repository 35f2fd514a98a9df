#pragma once

#include "engine/twips.h"

#include <QRect>

namespace orvendal {

// The window is laid out in twips (engine/twips.h); the screen says how many
// twips make one pixel.
struct TwipsScale {
    float perPixelX = kDefaultTwipsPerPixel;
    float perPixelY = kDefaultTwipsPerPixel;

    static TwipsScale fromScreen();

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    QRect toPixels(int left, int top, int width, int height) const;
};

}  // namespace orvendal
