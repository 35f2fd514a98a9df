#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

namespace orvendal {

// The window was laid out in twips (1/1440 inch); the screen says how many
// twips make one pixel.
struct TwipsScale {
    float perPixelX = 15;
    float perPixelY = 15;

    static TwipsScale FromScreen();

    int ToPixelsX(double twips) const;
    int ToPixelsY(double twips) const;
    QRect ToPixels(int left, int top, int width, int height) const;
};

// A design colour written 0x00BBGGRR.
QColor ColorFromBgr(std::uint32_t bgr);

}  // namespace orvendal
