/*
 * Turns twips into pixels at the screen's ratio, and 0x00BBGGRR numbers into colours, for laying
 * out and tinting the window.
 */
#include "design_units.h"

#include "image_surface.h"

#include <QtMath>

namespace orvendal {

TwipsScale TwipsScale::FromScreen()
{
    const auto [x, y] = ScreenTwipsPerPixel();
    return {x, y};
}

int TwipsScale::ToPixelsX(double twips) const
{
    return qRound(twips / perPixelX);
}

int TwipsScale::ToPixelsY(double twips) const
{
    return qRound(twips / perPixelY);
}

QRect TwipsScale::ToPixels(int left, int top, int width, int height) const
{
    // Edges are rounded, not sizes, so neighbouring controls keep their gaps.
    const int x = ToPixelsX(left);
    const int y = ToPixelsY(top);
    // At 12 twips a pixel, left 330 and width 4725 give edges 28 and 421, so 393 pixels, where
    // 4725 alone would round to 394.
    return QRect(x, y, ToPixelsX(left + width) - x, ToPixelsY(top + height) - y);
}

QColor ColorFromBgr(std::uint32_t bgr)
{
    // 0x00FFC0C0 gives red 0xC0, green 0xC0 and blue 0xFF.
    return QColor(int(bgr & 0xff), int(bgr >> 8 & 0xff), int(bgr >> 16 & 0xff));
}

}  // namespace orvendal
