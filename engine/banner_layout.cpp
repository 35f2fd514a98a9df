/*
 * Turns font size, style, character count and resolution into the geometry of one run. Settings
 * become a LayoutInput, and computeBannerLayout derives the fields in order, later ones from
 * earlier. Scan columns follow the horizontal resolution and bands the vertical one, while the
 * picture stays in twips until picturePixels().
 */
#include "engine/banner_layout.h"

#include "engine/banner_settings.h"
#include "engine/text_renderer.h"
#include "engine/round_half_even.h"
#include "engine/text_characters.h"
#include "engine/twips.h"

#include <algorithm>
#include <cmath>

namespace orvendal {

int BannerLayout::columnCount() const
{
    // Column 0 adds the one: a scanWidth of 67 gives floor(33.5) + 1 = 34, columns 0 to 33.
    return static_cast<int>(std::floor(scanWidth / 2)) + 1;
}

int BannerLayout::columnsHolding(int inkReach) const
{
    // Rounded up to whole columns: ink reaching 71 pixels needs 36.
    return std::max(columnCount(), (inkReach + 1) / 2);
}

namespace {

int twipsToPixels(float twips, float twipsPerPixel)
{
    return std::max(1, int(std::ceil(twips / twipsPerPixel)));
}

}  // namespace

QSize BannerLayout::picturePixels(const Resolution &resolution) const
{
    return {twipsToPixels(pictureWidth, resolution.twipsPerPixelX),
            twipsToPixels(pictureHeight, resolution.twipsPerPixelY)};
}

BannerLayout computeBannerLayout(const LayoutInput &input)
{
    BannerLayout layout;
    // Horizontal text is drawn whole, vertical text one character at a time.
    layout.chunkLength = static_cast<std::int16_t>(input.horizontal ? input.characterCount : 1);

    const double emX = emPixels(input.points, input.twipsPerPixelX);
    const double emY = emPixels(input.points, input.twipsPerPixelY);

    layout.scanWidth = emX * layout.chunkLength;
    // Bold and italic glyphs run wider than their em; one character leans out most.
    if (input.boldOrItalic)
        layout.scanWidth *= layout.chunkLength == 1 ? 1.23 : 1.1;

    layout.emPixels = roundHalfEven(emY);

    const double pointTwips = pointsToTwips(input.points);
    // The 1.25 must stay above the 1.23 and 1.1 stretches, or a slanted scan would leave the
    // picture.
    layout.pictureWidth = static_cast<float>(pointTwips * input.characterCount * 1.25);
    layout.pictureHeight = static_cast<float>(pointTwips * 1.1);

    layout.halfColumns = roundHalfEven(layout.scanWidth / 2);
    // An em of 67 pixels gives 15.75, rounded to 16: bands 0 to 16, 68 pixel rows.
    layout.lastBand = static_cast<std::int16_t>(roundHalfEven(layout.emPixels / 4.0 - 1));

    layout.progressTotal = std::int32_t{layout.lastBand} * layout.halfColumns;
    // Vertical writing scans a block for each character.
    if (!input.horizontal)
        layout.progressTotal *= input.characterCount;
    return layout;
}

LayoutInput layoutInputFor(const BannerSettings &settings, int characterCount, const Resolution &resolution)
{
    LayoutInput input;
    input.characterCount = characterCount;
    input.horizontal = settings.horizontal;
    input.points = settings.fontSize;
    input.boldOrItalic = settings.bold || settings.italic;
    input.twipsPerPixelX = resolution.twipsPerPixelX;
    input.twipsPerPixelY = resolution.twipsPerPixelY;
    return input;
}

BannerLayout bannerLayoutFor(const BannerSettings &settings, int characterCount, const Resolution &resolution)
{
    return computeBannerLayout(layoutInputFor(settings, characterCount, resolution));
}

BannerLayout bannerLayoutFor(const BannerSettings &settings, const Resolution &resolution)
{
    return bannerLayoutFor(settings, countCharacters(settings.text), resolution);
}

}  // namespace orvendal
