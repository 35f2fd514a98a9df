#pragma once

namespace orvendal {

// The units sizes and resolutions are given in: a size in points, a
// resolution in twips a pixel, the unit the window is laid out in.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kPointsPerInch = 72;
// A screen's resolution when nothing says otherwise.
inline constexpr int kDefaultDotsPerInch = 96;
inline constexpr float kDefaultTwipsPerPixel = float(kTwipsPerInch) / kDefaultDotsPerInch;

// The em of a font of this size, in pixels that each span this many twips.
inline double emPixels(double points, float twipsPerPixel)
{
    return points * kTwipsPerInch / (double(twipsPerPixel) * kPointsPerInch);
}

// A size in twips.
inline double pointsToTwips(double points)
{
    return points * kTwipsPerInch / kPointsPerInch;
}

}  // namespace orvendal
