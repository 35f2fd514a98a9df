#include "banner_layout.h"

#include "raster_surface.h"
#include "round_half_even.h"

#include <cmath>

namespace orvendal {

int BannerLayout::ColumnCount() const
{
    return static_cast<int>(std::floor(ScanWidth / 2)) + 1;
}

BannerLayout ComputeBannerLayout(const LayoutInput &input)
{
    BannerLayout layout;
    layout.ChunkLength = static_cast<std::int16_t>(input.horizontal ? input.characterCount : 1);

    const double emX = input.points * 1440 / (double(input.twipsPerPixelX) * 72);
    const double emY = input.points * 1440 / (double(input.twipsPerPixelY) * 72);

    layout.ScanWidth = emX * layout.ChunkLength;
    // Bold and italic glyphs run wider than their em; one character leans out most.
    if (input.boldOrItalic)
        layout.ScanWidth *= layout.ChunkLength == 1 ? 1.23 : 1.1;

    layout.EmPixels = RoundHalfEven(emY);

    const double pointTwips = input.points * 1440 / 72;
    layout.SurfaceWidth = static_cast<float>(pointTwips * input.characterCount * 1.25);
    layout.SurfaceHeight = static_cast<float>(pointTwips * 1.1);

    layout.HalfColumns = RoundHalfEven(layout.ScanWidth / 2);
    layout.LastBand = static_cast<std::int16_t>(RoundHalfEven(layout.EmPixels / 4.0 - 1));

    layout.ProgressTotal = std::int32_t{layout.LastBand} * layout.HalfColumns;
    if (!input.horizontal)
        layout.ProgressTotal *= input.characterCount;
    return layout;
}

LayoutInput LayoutInputFor(int characterCount, bool horizontal, const RasterSurface &surface)
{
    LayoutInput input;
    input.characterCount = characterCount;
    input.horizontal = horizontal;
    input.points = surface.FontSize();
    input.boldOrItalic = surface.FontBold() || surface.FontItalic();
    input.twipsPerPixelX = surface.TwipsPerPixelX();
    input.twipsPerPixelY = surface.TwipsPerPixelY();
    return input;
}

}  // namespace orvendal
