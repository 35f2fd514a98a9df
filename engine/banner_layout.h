#pragma once

#include "engine/twips.h"

#include <QSize>

#include <cstdint>

namespace orvendal {

struct BannerSettings;
struct Resolution;

// The drawing and scan geometry of one run, derived before anything is drawn.
struct BannerLayout {
    std::int16_t chunkLength = 0;  // characters drawn at a time
    double scanWidth = 0;          // pixels scanned after each drawing
    std::int32_t emPixels = 0;
    std::int16_t lastBand = 0;     // bands 0..lastBand are scanned
    std::int32_t halfColumns = 0;  // only feeds progressTotal
    std::int32_t progressTotal = 0;
    float pictureWidth = 0;        // twips
    float pictureHeight = 0;       // twips

    // Columns i = 0, 1, ... while i <= scanWidth / 2.
    int columnCount() const;
    // The columns of a block whose dark pixels reach inkReach pixels from
    // the left: the layout's, or more where the ink runs past them, so none
    // is cut off. Only ink widens a block, never the advance of the text.
    int columnsHolding(int inkReach) const;
    int bandCount() const { return lastBand + 1; }
    // The picture in pixels at the resolution: never less than one, and
    // rounded up, so the scan of a slanted single character stays inside it.
    QSize picturePixels(const Resolution &resolution) const;
    // The part of it the scan reads.
    QSize scanPixels() const { return {2 * columnCount(), 4 * bandCount()}; }
};

struct LayoutInput {
    int characterCount = 0;
    bool horizontal = true;
    double points = 0;
    bool boldOrItalic = false;
    float twipsPerPixelX = kDefaultTwipsPerPixel;
    float twipsPerPixelY = kDefaultTwipsPerPixel;
};

BannerLayout computeBannerLayout(const LayoutInput &input);

// What the layout of a run of the settings is made from: their size and
// style, the number of characters and the renderer's resolution.
LayoutInput layoutInputFor(const BannerSettings &settings, int characterCount, const Resolution &resolution);

// The layout a run of the settings gets: their text, size and style at the
// renderer's resolution.
BannerLayout bannerLayoutFor(const BannerSettings &settings, int characterCount, const Resolution &resolution);
BannerLayout bannerLayoutFor(const BannerSettings &settings, const Resolution &resolution);

}  // namespace orvendal
